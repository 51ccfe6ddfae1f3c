#!/usr/bin/env python3
"""mvtool update and mvtool traffic against the test server, one case a run, for either edition's
tool: service_commands_test.py MVTOOL NETSERVER MAP CASE [current|classic]."""

import os
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from test_server import TestServer

MVTOOL, NETSERVER, MAP, CASE = sys.argv[1:5]
OLDER = sys.argv[5:6] == ["classic"]
# The older edition's update check sends an empty login, which a server with an empty login
# takes; its traffic worker logs in as the current one does.
UPDATE_LOGIN = "" if OLDER else "user"
MAP_NAME = os.path.basename(MAP).split(".")[0]
# The files the server hands out, in the byte order it sends them.
FILES = {
    "Zeta.bin": bytes(range(256)) * 40,
    MAP_NAME + ".jam": b"jams of the map\r\n",
    MAP_NAME + ".prod.upd": b"\x00\x01corrections",
}


def Server(work, *options, login="user"):
    return TestServer(NETSERVER, work, *options, login=login)


def disk_full_beyond(size):
    """A child whose files cannot grow past `size` bytes: a write beyond fails as on a full disk
    once the signal it raises is ignored."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def run(work, server, command, *options, password="secret", env=None, login="user", port=None,
        full_beyond=None, errors=None):
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    environment = dict(os.environ, MARAVEL_HOME=home, MARAVEL_PASSWORD=password,
                       MARAVEL_CODEPAGE="1252")
    environment.pop("MARAVEL_CONNMGR", None)
    environment.update(env or {})
    port = server.port if port is None else port
    done = subprocess.run([MVTOOL, command, "--server", "127.0.0.1:%d" % port,
                           "--login", login, "--timeout", "5", "--attempts", "0"]
                          + list(options), capture_output=True, text=True, env=environment,
                          timeout=60,
                          preexec_fn=None if full_beyond is None else disk_full_beyond(full_beyond))
    if errors is not None:
        errors.extend(done.stderr.splitlines())
    return done.returncode, done.stdout.splitlines(), home


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def files_folder(work, names=None):
    folder = os.path.join(work, "files")
    os.makedirs(folder)
    for name, data in FILES.items():
        if names is None or name in names:
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)
    return folder


def update_result(current, older):
    """The result line of each edition's tool."""
    return "result " + (older if OLDER else current)


def update_server(work, *options):
    return Server(work, *options, login=UPDATE_LOGIN)


def update(work, server, *options, **named):
    named.setdefault("password", "" if OLDER else "secret")
    return run(work, server, "update", "--map", MAP, *options, login=UPDATE_LOGIN, **named)


def update_happy(work):
    server = update_server(work, "--files", files_folder(work), "--note",
                           "Roads\r\nclosed \"now\"")
    status, out, home = update(work, server, "--hold", "0")
    server.stop()
    expected = ["saved %s %d" % (name, len(FILES[name])) for name in sorted(FILES)]
    expected += ['notification "Roads\\r\\nclosed \\"now\\""', update_result("0x00003", "3")]
    check(out == expected, out)
    check(status == 0, status)
    for name, data in FILES.items():
        with open(os.path.join(home, name), "rb") as source:
            check(source.read() == data, name)
    check(server.events("login") == [["login", "1", UPDATE_LOGIN, "ok", "287"]],
          server.events("login"))
    check([event[3] for event in server.events("item")] == sorted(FILES) + ["Notification"],
          server.events("item"))
    check(server.events("ack") == [["ack", "1", "1"]] * 4, server.events("ack"))
    check(server.events("end") == [["end", "1", "ok"]], server.events("end"))
    with open(os.path.join(home, "History.txt"), "rb") as source:
        lines = [line[15:].decode("cp1252") for line in source.read().split(b"\r\n") if line]
    if OLDER:
        check(lines[0] == "Establishing connection to 'The Internet' - OK", lines)
        check(lines[1] == "Connect to soket 127.0.0.1:%d by  - OK" % server.port, lines)
    else:
        check(lines[0] == "Connection to 'The Internet' - OK", lines)
        check(lines[1] == "Connect to socket 127.0.0.1:%d by user - OK" % server.port, lines)
    check(lines[-2:] == ["Disconnect from 'The Internet' - OK", "Stop checking updates"], lines)
    check("Save notification \"Notification\"" in lines, lines)


def update_history_lost(work):
    """A disk full for History.txt alone: the update goes on and the lines it lost are said."""
    home = os.path.join(work, "home")
    os.makedirs(home)
    history = os.path.join(home, "History.txt")
    # Below the size at which the log is cut back, above what the disk takes.
    kept = b"earlier\r\n" * 3000
    with open(history, "wb") as out:
        out.write(kept)
    server = update_server(work, "--files", files_folder(work))
    errors = []
    status, out, _ = update(work, server, "--hold", "0", full_beyond=len(kept) // 2,
                            errors=errors)
    server.stop()
    check(status == 0 and out[-1] == update_result("0x00003", "3"), out)
    for name, data in FILES.items():
        with open(os.path.join(home, name), "rb") as source:
            check(source.read() == data, name)
    tool = "mvtool-classic" if OLDER else "mvtool"
    check(errors == ["%s: cannot write %s" % (tool, history)], errors)
    with open(history, "rb") as source:
        check(source.read() == kept, "History.txt changed")


# Each fault of the update service: the server's options, the result of each edition (a broken
# exchange fails in both), and the files saved (none from a package cut or refused).
UPDATE_FAULTS = {
    "answer": (["--fault", "answer=9"], ("0x30000", "-3"), []),
    "close_after_magic": (["--fault", "close-after-magic"], ("0x30000", "-3"), []),
    "wrong_magic": (["--fault", "wrong-magic"], ("0x30000", "-3"), []),
    "garbage": (["--fault", "garbage"], ("0x30000", "-3"), []),
    "stall": (["--fault", "stall=3"], ("0x30000", "-3"), []),
    "close_mid_frame": (["--fault", "close-mid-frame"], ("0x30000", "-3"), []),
    "huge_length": (["--fault", "huge-length"], ("0x30000", "-3"), []),
    "item": (["--fault", "item=9"], ("0x30000", "-3"), []),
    "count_over": (["--fault", "count-over"], ("0x30000", "-3"), []),
    "name": (["--fault", "name=../escape"], ("0x00003", "3"),
             [MAP_NAME + ".jam", MAP_NAME + ".prod.upd"]),
    "second_exchange_only": (["--fault", "close-after-magic@2"], ("0x00003", "3"), sorted(FILES)),
}
# The older edition's socket waits 10 s whatever --timeout says: its stall outlasts that.
STALL_SECONDS = 12 if OLDER else 3


def update_fault(work, kind):
    options, results, saved = UPDATE_FAULTS[kind]
    if kind == "stall":
        options = ["--fault", "stall=%d" % STALL_SECONDS]
    server = update_server(work, "--files", files_folder(work), *options)
    # A client waits less long than the stall.
    timeout = ["--timeout", "1"] if kind == "stall" else []
    started = time.monotonic()
    status, out, home = update(work, server, *timeout)
    took = time.monotonic() - started
    server.stop()
    result = update_result(*results)
    check(out and out[-1] == result, out)
    check(status == (1 if result in ("result -3", "result 0x30000") else 0), status)
    # The stall's result shows that its client gave up before the server spoke again; the older
    # socket's own wait outlasts the one asked for (a bound that load cannot break).
    if kind == "stall" and OLDER:
        check(took >= 10, took)
    left = sorted(name for name in os.listdir(home) if name != "History.txt")
    check(left == sorted(saved), left)
    check(len(server.events("fault")) == (0 if kind == "second_exchange_only" else 1),
          server.events("fault"))
    if status == 1:
        with open(os.path.join(home, "History.txt"), "rb") as source:
            lines = [line[15:].decode("cp1252") for line in source.read().split(b"\r\n") if line]
        check(any(line.startswith(("Read failed [", "Send failed [", "Unknown "))
                  for line in lines), lines)
    if kind == "name":
        check(out[0] == 'refused "../escape"', out)


def update_refusals(work):
    if OLDER:
        return older_update_refusals(work)
    server = Server(work, "--files", files_folder(work))
    status, out, _ = run(work, server, "update", "--map", MAP, password="wrong")
    check((status, out) == (1, ["result 0x20000"]), out)
    check(server.events("login") == [["login", "1", "user", "bad", "287"]], server.events("login"))
    status, out, _ = run(work, server, "update", "--map", MAP,
                         env={"MARAVEL_CONNMGR": "fail:5:6"})
    check((status, out) == (1, ["result 0x10000"]), out)
    status, out, _ = run(work, server, "update", "--map", MAP, password="")
    check((status, out) == (1, ["result 0x30000"]), out)
    server.stop()
    check(len(server.events("exchange")) == 1, server.events("exchange"))


def older_update_refusals(work):
    """The older edition's signed results; a refused connection manager does not stop it."""
    for answer, result in (("7", "-2"), ("5", "-3")):
        folder = os.path.join(work, answer)
        os.makedirs(folder)
        server = update_server(folder, "--fault", "answer=" + answer)
        status, out, _ = update(folder, server)
        server.stop()
        check((status, out) == (1, ["result " + result]), out)
    server = update_server(work)
    status, out, home = update(work, server, env={"MARAVEL_CONNMGR": "fail:5:6"})
    check((status, out) == (0, ["result 0"]), out)
    refused_port = server.port
    server.stop()
    status, out, _ = update(work, server, port=refused_port)
    check((status, out) == (1, ["result -1"]), out)
    with open(os.path.join(home, "History.txt"), "rb") as source:
        lines = [line[15:].decode("cp1252") for line in source.read().split(b"\r\n") if line]
    check(lines[:2] == ["Establishing connection to 'The Internet' - failed",
                        "Extra attempt 1 after 1 sec - OK"], lines)


def transit_file(work, lines):
    path = os.path.join(work, "transits")
    with open(path, "w") as out:
        out.write("# edge entry exit\n" + "\n".join(lines) + "\n")
    return path


def traffic(work, *options, password="secret"):
    """Three passages after the edge driven now, uploaded by the tool of either edition."""
    os.makedirs(work, exist_ok=True)
    server = Server(work, *options)
    transits = transit_file(work, ["40 1370073600 0", "12 1370073000 1370073060",
                                   "-7 1370073060 1370073100", "5 1370073100 0"])
    status, out, home = run(work, server, "traffic", "--map", MAP, "--transits", transits,
                            password=password)
    server.stop()
    check(status == 0, status)
    return out, server


def traffic_upload(work):
    out, server = traffic(work)
    check(out == ["upload 12 1370073000 1370073060", "upload -7 1370073060 1370073100",
                  "upload 5 1370073100 0", "left 1", "result 0"], out)
    check(server.events("transit") == [
        ["transit", "1", "12", "1370073000", "1370073060"],
        ["transit", "1", "-7", "1370073060", "1370073100"],
        ["transit", "1", "5", "1370073100", "0"]], server.events("transit"))
    identity = server.events("identity")
    check(len(identity) == 1 and identity[0][2:5] == [MAP_NAME, "1", "0"], identity)
    number = "0" if OLDER else "256"
    check(server.events("login") == [["login", "1", "user", "ok", number]], server.events("login"))


def traffic_refusals(work):
    out, _ = traffic(work, password="wrong")
    # The older worker takes the records only once the server has accepted the map; the
    # current one drops the passages it took and keeps the jam report (the record with no exit).
    check(out[-2:] == ["left %d" % (4 if OLDER else 2), "result 2"], out)
    out, server = traffic(os.path.join(work, "final"), "--fault", "answer=3")
    check(out[-2:] == ["left 2", "result 0"], out)
    check(len(server.events("transit")) == 3, server.events("transit"))


def server_stop_ends_the_exchange_first(work):
    """A stop while a client is inside an exchange lets it end and records its end: a test that
    stops the server as soon as its client has gone reads the whole record."""
    server = update_server(work)
    client = socket.create_connection(("127.0.0.1", server.port))
    client.sendall(b"ZN01")
    for _ in range(1000):
        if server.events("exchange"):
            break
        time.sleep(0.01)
    check(server.events("exchange") == [["exchange", "1", "ZN01"]], server.events("exchange"))
    server.process.terminate()
    client.close()
    check(server.process.wait(10) == 0, "exit status 0")
    check(server.events("end") == [["end", "1", "closed"]], server.events("end"))


# Each --server value the tool refuses, and what it says; it connects to nothing.
SERVER_VALUES = [
    ("[::1]:1965", "--server takes a host name or an IPv4 address: '[::1]'"),
    ("::1:1965", "--server takes a host name or an IPv4 address: '::1'"),
    ("localhost", "bad --server HOST:PORT: 'localhost'"),
    (":1965", "--server takes HOST:PORT"),
    ("localhost:port", "bad --server PORT: 'port'"),
    ("localhost:0", "--server PORT takes a whole number of 1 to 65535"),
]


def server_values(work):
    tool = os.path.basename(MVTOOL)
    for value, told in SERVER_VALUES:
        done = subprocess.run([MVTOOL, "update", "--server", value, "--map", MAP, "--login", "u"],
                              capture_output=True, text=True, timeout=60,
                              env=dict(os.environ, MARAVEL_HOME=work))
        check((done.returncode, done.stdout, done.stderr) ==
              (2, "", "%s: %s (%s help)\n" % (tool, told, tool)), (value, done))
    check(os.listdir(work) == [], os.listdir(work))


CASES = {
    "server_stop_ends_the_exchange_first": server_stop_ends_the_exchange_first,
    "server_values": server_values,
    "update_happy": update_happy,
    "update_refusals": update_refusals,
    "update_history_lost": update_history_lost,
    "traffic_upload": traffic_upload,
    "traffic_refusals": traffic_refusals,
}
for fault in UPDATE_FAULTS:
    CASES["update_fault_" + fault] = lambda work, fault=fault: update_fault(work, fault)

if __name__ == "__main__":
    if CASE == "--list":
        print(";".join(CASES))
        sys.exit(0)
    work = tempfile.mkdtemp(prefix="maravel-net-")
    try:
        os.makedirs(work, exist_ok=True)
        CASES[CASE](work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
