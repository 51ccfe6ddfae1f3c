"""The test server of the network services as the command tests run it."""

import os
import subprocess
import sys
import time


class TestServer:
    """netserver.py on a free port with the login `login` ("user" unless told), the password
    "secret", the key 0xA5 and a record, plus `options`."""

    def __init__(self, netserver, work, *options, login="user"):
        self.port_file = os.path.join(work, "port")
        self.record = os.path.join(work, "record")
        password = os.path.join(work, "password")
        with open(password, "w") as out:
            out.write("secret\n")
        self.process = subprocess.Popen(
            [sys.executable, netserver, "--port-file", self.port_file, "--login", login,
             "--password-file", password, "--key", "0xA5", "--record", self.record]
            + list(options))
        for _ in range(500):
            if os.path.exists(self.port_file):
                break
            time.sleep(0.01)
        with open(self.port_file) as source:
            self.port = int(source.read())

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        # Stopped whatever happened: a server left running holds the test's output open.
        self.stop()

    def stop(self):
        self.process.terminate()
        assert self.process.wait(10) == 0

    def events(self, kind):
        with open(self.record, encoding="utf-8") as source:
            return [line.rstrip("\n").split("\t") for line in source
                    if line.startswith(kind + "\t")]
