#!/usr/bin/env python3
"""The servers of the network services, for tests: the update service ("ZN01"), the traffic
service ("ZN02") and the monitoring services' target list ("ZN03") and track update ("ZN04"),
well or badly on request.

Written from the byte forms of the exchanges alone, apart from the program's own client code, so
that a form that the client's writer and reader both get wrong still shows. Standard library only.
Listens on 127.0.0.1 only and serves one connection at a time.

--record FILE gets one line an event: its kind, the exchange's number and the event's fields,
separated by tabs. Every field stands as it came, unquoted; a backslash, a tab, a CR, an LF and
any other control in it are written \\\\, \\t, \\r, \\n and \\xHH, so that a line is one event.
"""

import argparse
import calendar
import datetime
import json
import os
import signal
import socket
import struct
import sys
import time

SILENCE_LIMIT = 10.0  # a client quiet this long is dropped
ACK_WAIT = 2.0  # how long an item's acknowledgement is awaited
SERVICES = ("ZN01", "ZN02", "ZN03", "ZN04")
# FILETIME units (100 ns) in a second, and the seconds from 1601 to 1970.
FILETIME_SECOND = 10_000_000
FILETIME_1970 = 11_644_473_600


class Stop:
    """SIGTERM ends the server at once while it waits for a connection, and otherwise once the
    exchange in progress has ended (a stall cut short), so that every exchange it took is
    recorded whole."""

    def __init__(self):
        self.requested = False
        self.serving = False
        signal.signal(signal.SIGTERM, self.handle)

    def handle(self, *_):
        self.requested = True
        if not self.serving:
            sys.exit(0)


class Closed(Exception):
    """The client closed, or went quiet, before an exchange was whole."""

    def __init__(self, how):
        super().__init__(how)
        self.how = how


class FaultEnd(Exception):
    """A fault closed the connection on purpose."""


class Fault:
    KINDS_WITH_VALUE = {"answer", "stall", "item", "name"}
    KINDS = KINDS_WITH_VALUE | {"close-after-magic", "wrong-magic", "garbage", "close-mid-frame",
                                "huge-length", "count-over"}

    def __init__(self, spec):
        self.spec = spec
        rest, self.exchange = spec, None
        if "@" in spec:
            rest, number = spec.rsplit("@", 1)
            self.exchange = int(number)
            if self.exchange < 1:
                raise ValueError(spec)
        self.kind, _, self.value = rest.partition("=")
        if self.kind not in self.KINDS or (self.kind in self.KINDS_WITH_VALUE) != ("=" in rest):
            raise ValueError(spec)
        if self.kind in ("answer", "item"):
            self.number = int(self.value, 0)
            if not 0 <= self.number <= 0xFFFF:
                raise ValueError(spec)
        if self.kind == "stall":
            self.seconds = float(self.value)
            if self.seconds < 0:
                raise ValueError(spec)

    def applies(self, exchange):
        return self.exchange is None or self.exchange == exchange


def cstring(text):
    """The archive's UTF-16 text form: marker, shortest length form, UTF-16LE units."""
    units = text.encode("utf-16-le")
    length = len(units) // 2
    out = b"\xff\xfe\xff"
    if length < 0xFF:
        out += bytes([length])
    elif length < 0xFFFE:
        out += b"\xff" + struct.pack("<H", length)
    elif length < 0xFFFFFFFF:
        out += b"\xff\xff\xff" + struct.pack("<I", length)
    else:
        out += b"\xff\xff\xff\xff\xff\xff\xff" + struct.pack("<Q", length)
    return out + units


class Image:
    """Reads the archive's field forms out of one received image."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, count):
        if count > len(self.data) - self.at:
            raise ValueError("image too short")
        part = self.data[self.at:self.at + count]
        self.at += count
        return part

    def number(self, form):
        return struct.unpack(form, self.take(struct.calcsize(form)))[0]

    def text(self):
        wide = False
        length = self.number("<B")
        if length == 0xFF:
            length = self.number("<H")
            if length == 0xFFFE:
                wide = True
                length = self.number("<B")
                if length == 0xFF:
                    length = self.number("<H")
            if length == 0xFFFF:
                length = self.number("<I")
                if length == 0xFFFFFFFF:
                    length = self.number("<Q")
        if wide:
            return self.take(2 * length).decode("utf-16-le", "replace")
        return self.take(length).decode("cp1252", "replace")

    def time(self):
        first = self.number("<I")
        if first == 0x8000000A:
            return self.number("<q")
        return struct.unpack("<i", struct.pack("<I", first))[0]


def package(name, stamp, data, count_over=False):
    count = len(data) + (1000 if count_over else 0)
    return (cstring(name) + struct.pack("<Iq", 0x8000000A, stamp) + struct.pack("<I", count)
            + data)


def record_field(text):
    """A field of a record line as it came, unquoted, with what would split the line escaped."""
    out = []
    for char in str(text):
        if char == "\\":
            out.append("\\\\")
        elif char == "\r":
            out.append("\\r")
        elif char == "\n":
            out.append("\\n")
        elif char == "\t":
            out.append("\\t")
        elif ord(char) < 0x20 or ord(char) == 0x7F:
            out.append("\\x%02X" % ord(char))
        else:
            out.append(char)
    return "".join(out)


class Recorder:
    def __init__(self, path):
        self.file = open(path, "a", encoding="utf-8") if path else None

    def __call__(self, *fields):
        if self.file:
            self.file.write("\t".join(record_field(field) for field in fields) + "\n")
            self.file.flush()


class Connection:
    def __init__(self, conn):
        self.conn = conn
        conn.settimeout(SILENCE_LIMIT)

    def read(self, count, limit=SILENCE_LIMIT):
        self.conn.settimeout(limit)
        data = b""
        while len(data) < count:
            try:
                part = self.conn.recv(count - len(data))
            except socket.timeout:
                raise Closed("timeout")
            except OSError:
                raise Closed("closed")
            if not part:
                raise Closed("closed")
            data += part
        return data

    def code(self, limit=SILENCE_LIMIT):
        return struct.unpack("<H", self.read(2, limit))[0]

    def frame(self, key=0):
        length = struct.unpack("<I", self.read(4))[0]
        if length > 64 << 20:
            raise Closed("closed")
        return bytes(byte ^ key for byte in self.read(length))

    def wait_for_close(self):
        """Gives the client time to see what it was sent and go."""
        try:
            self.read(1, ACK_WAIT)
        except Closed:
            pass

    def send(self, data):
        try:
            self.conn.sendall(data)
        except OSError:
            raise Closed("closed")


class Server:
    def __init__(self, args, stop):
        self.args = args
        self.stop = stop
        self.password = ""
        if args.password_file:
            with open(args.password_file, encoding="utf-8") as source:
                self.password = source.read().rstrip("\r\n")
        self.faults = [Fault(spec) for spec in args.fault]
        self.record = Recorder(args.record)

    # The faults of exchange `number` by kind.
    def faults_of(self, number):
        return {fault.kind: fault for fault in self.faults if fault.applies(number)}

    def serve(self, conn, number):
        faults = self.faults_of(number)
        link = Connection(conn)
        how = "ok"
        try:
            magic = link.read(4).decode("latin-1")
            self.record("exchange", number, magic)
            for fault in self.faults:
                if fault.applies(number):
                    self.record("fault", number, fault.spec)
            if "close-after-magic" in faults:
                raise FaultEnd()
            if "wrong-magic" in faults and magic in SERVICES:
                index = SERVICES.index(magic) + 1
                magic = SERVICES[index] if index < len(SERVICES) else "refused"
            if magic == "ZN01":
                self.update_exchange(link, number, faults)
            elif magic == "ZN02":
                self.traffic_exchange(link, number, faults)
            elif magic == "ZN03":
                self.targets_exchange(link, number, faults)
            elif magic == "ZN04":
                self.tracks_exchange(link, number, faults)
            else:
                how = "refused"
        except Closed as closed:
            how = closed.how
        except FaultEnd:
            how = "closed"
        except (ValueError, struct.error):
            how = "closed"
        finally:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            conn.close()
        self.record("end", number, how)

    def login(self, link, number, key):
        image = Image(link.frame(key))
        login, password, request = image.text(), image.text(), image.number("<I")
        # An empty --login serves the older edition, which sends empty strings: its password is
        # not asked for.
        good = login == self.args.login and (not login or password == self.password)
        self.record("login", number, login, "ok" if good else "bad", request)
        return good

    # Before the first send after the login answer: a stall, garbage.
    def before_first_send(self, link, faults):
        if "stall" in faults:
            end = time.monotonic() + faults["stall"].seconds
            while time.monotonic() < end:
                if self.stop.requested:
                    raise FaultEnd()
                time.sleep(0.05)
        if "garbage" in faults:
            link.send(b"\xa5" * 64)
            raise FaultEnd()

    def send_frame(self, link, image, faults, first):
        frame = struct.pack("<I", len(image)) + image
        if first and "close-mid-frame" in faults:
            link.send(frame[:len(frame) // 2])
            raise FaultEnd()
        if first and "huge-length" in faults:
            link.send(struct.pack("<I", 0xFFFFFFF0) + image[:16])
            raise FaultEnd()
        link.send(frame)

    def items(self, faults):
        """The items of an update: the files of the folder in byte order, then the notes."""
        items = []
        if self.args.files:
            folder = os.fsencode(self.args.files)
            for name in sorted(os.listdir(folder)):
                path = os.path.join(folder, name)
                if os.path.isfile(path) and not os.path.islink(path):
                    with open(path, "rb") as source:
                        data = source.read()
                    items.append((3, os.fsdecode(name), int(os.stat(path).st_mtime), data))
        if items and "name" in faults:
            items[0] = (3, faults["name"].value) + items[0][2:]
        for note in self.args.note:
            items.append((4, "Notification", int(time.time()), note.encode("utf-16-le")))
        return items

    # The client's acknowledgement of what was sent, or none within ACK_WAIT.
    def record_ack(self, link, number):
        try:
            self.record("ack", number, link.code(ACK_WAIT))
        except Closed as closed:
            if closed.how != "timeout":
                raise
            self.record("ack", number, "none")

    def update_exchange(self, link, number, faults):
        key = self.args.key
        link.send(bytes([key]))
        good = self.login(link, number, key)
        answer = faults["answer"].number if "answer" in faults else (1 if good else 7)
        link.send(struct.pack("<H", answer))
        if answer != 1:
            return
        self.before_first_send(link, faults)
        first = True
        for code, name, stamp, data in self.items(faults):
            if first and "item" in faults:
                code = faults["item"].number
            link.send(struct.pack("<H", code))
            if code not in (3, 4):
                link.wait_for_close()
                return
            ready = link.code()
            if ready != 2:
                return
            self.record("item", number, code, name, len(data))
            image = package(name, stamp, data, first and "count-over" in faults)
            self.send_frame(link, image, faults, first)
            first = False
            self.record_ack(link, number)
        link.send(struct.pack("<H", faults["item"].number if first and "item" in faults else 5))

    def traffic_exchange(self, link, number, faults):
        key = self.args.key
        link.send(struct.pack("<H", 1) + bytes([key]))
        good = self.login(link, number, key)
        link.send(struct.pack("<H", 1 if good else 7))
        if not good:
            return
        identity = Image(link.frame())
        name, version, subversion = identity.text(), identity.number("<H"), identity.number("<H")
        self.record("identity", number, name, version, subversion, identity.time())
        self.before_first_send(link, faults)
        if "close-mid-frame" in faults or "huge-length" in faults:
            link.send(b"\x01")
            raise FaultEnd()
        link.send(struct.pack("<H", 1))
        data = link.frame()
        transits = Image(data)
        count = transits.number("<I")
        # A record is the edge and two times: 12 bytes with the times as DWORDs, 28 with each
        # in the 12-byte time form, as the older edition sends them.
        in_time_form = count > 0 and len(data) == 4 + 28 * count
        for _ in range(count):
            edge = transits.number("<i")
            if in_time_form:
                entry, exit_ = transits.time(), transits.time()
            else:
                entry, exit_ = transits.number("<I"), transits.number("<I")
            self.record("transit", number, edge, entry, exit_)
        link.send(struct.pack("<H", faults["answer"].number if "answer" in faults else 1))

    def targets(self):
        """The targets of --targets as (id, name, points by time), read anew at each exchange."""
        if not self.args.targets:
            return []
        with open(self.args.targets, encoding="utf-8") as source:
            data = json.load(source)
        return [(int(target["id"]), str(target["name"]),
                 sorted(((float(lon), float(lat), filetime(stamp))
                         for lon, lat, stamp in target.get("points", [])),
                        key=lambda point: point[2]))
                for target in data["targets"]]

    # The opening of both monitoring services: the answer, the key and the login.
    def monitoring_login(self, link, number, faults):
        key = self.args.key
        link.send(struct.pack("<H", 1) + bytes([key]))
        good = self.login(link, number, key)
        answer = faults["answer"].number if "answer" in faults else (1 if good else 7)
        link.send(struct.pack("<H", answer))
        return answer == 1

    def send_list(self, link, number, faults, kind, count, forms, points):
        image = monitoring_list(count, forms, "count-over" in faults)
        self.record("sent", number, kind, count, points)
        self.send_frame(link, bytes(byte ^ self.args.key for byte in image), faults, True)
        self.record_ack(link, number)

    def targets_exchange(self, link, number, faults):
        if not self.monitoring_login(link, number, faults):
            return
        targets = self.targets()
        self.before_first_send(link, faults)
        forms = [monitoring_target(ident, name) for ident, name, _ in targets]
        self.send_list(link, number, faults, "targets", len(targets), forms, 0)

    def tracks_exchange(self, link, number, faults):
        if not self.monitoring_login(link, number, faults):
            return
        requests = Image(link.frame(self.args.key))
        known = {}
        for ident, name, points in self.targets():
            known.setdefault(ident, (name, points))
        forms, count, sent_points = [], 0, 0
        for _ in range(requests.number("<I")):
            ident = requests.number("<I")
            times = [requests.number("<I") << 32 | requests.number("<I") for _ in range(4)]
            self.record("request", number, ident, *times)
            if ident not in known:
                continue
            name, points = known[ident]
            start, end = times[0], times[1]
            if end == 0:
                newest = points[-1][2] if points else 0
                chosen = [point for point in points if point[2] >= newest - start]
            else:
                chosen = [point for point in points if start <= point[2] <= end]
            forms.append(monitoring_target(ident, name) + struct.pack("<I", len(chosen))
                         + b"".join(track_point(*point) for point in chosen))
            count += 1
            sent_points += len(chosen)
        self.before_first_send(link, faults)
        link.send(struct.pack("<H", 1))
        self.send_list(link, number, faults, "tracks", count, forms, sent_points)


def filetime(text):
    """A FILETIME of "YYYY-MM-DDTHH:MM:SSZ"."""
    moment = datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ")
    seconds = calendar.timegm(moment.timetuple())
    return (seconds + FILETIME_1970) * FILETIME_SECOND


def monitoring_target(ident, name):
    """A target's form: the id, the count of UTF-16 units and the units."""
    units = name.encode("utf-16-le")
    return struct.pack("<II", ident, len(units) // 2) + units


def track_point(lon, lat, stamp):
    """A point's form: two doubles, then the time high word first."""
    return struct.pack("<ddII", lon, lat, stamp >> 32, stamp & 0xFFFFFFFF)


def monitoring_list(count, forms, count_over):
    return struct.pack("<I", count + (1000 if count_over else 0)) + b"".join(forms)


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__, add_help=False)
    parser.add_argument("--help", action="help", help="print this text and exit")
    parser.add_argument("--port-file", required=True, metavar="FILE",
                        help="the file the listening port is written to")
    parser.add_argument("--login", required=True, metavar="L",
                        help="the login the clients give; empty takes the older edition's")
    parser.add_argument("--password-file", metavar="F", help="the file of the login's password")
    parser.add_argument("--port", type=int, default=0, metavar="N",
                        help="the port to listen on (default: one the system gives)")
    parser.add_argument("--key", type=lambda text: int(text, 0), default=0, metavar="K",
                        help="the byte the frames are masked with, 0 to 255")
    parser.add_argument("--files", metavar="DIR", help="the folder whose files the updates hand out")
    parser.add_argument("--note", action="append", default=[], metavar="TEXT",
                        help="a note the update service hands out (again for more)")
    parser.add_argument("--targets", metavar="FILE",
                        help="the monitoring service's targets and tracks (JSON), read at each "
                             "exchange")
    parser.add_argument("--record", metavar="FILE", help="the file each event is recorded in")
    parser.add_argument("--fault", action="append", default=[], metavar="KIND[=V][@N]",
                        help="a way to misbehave, at the Nth exchange or every one (again for more)")
    parser.add_argument("--exchanges", type=int, metavar="N",
                        help="the exchanges to serve before it ends (default: no end)")
    args = parser.parse_args(argv)
    if not 0 <= args.port <= 0xFFFF or not 0 <= args.key <= 0xFF:
        parser.error("port or key out of range")
    if args.exchanges is not None and args.exchanges < 0:
        parser.error("exchanges must not be negative")
    if args.login and not args.password_file:
        parser.error("--password-file is needed with a login")
    if args.files and not os.path.isdir(args.files):
        parser.error("--files must name a folder")
    for spec in args.fault:
        try:
            Fault(spec)
        except ValueError:
            parser.error("bad fault: " + spec)
    return args


def main(argv):
    args = arguments(argv)
    stop = Stop()
    try:
        server = Server(args, stop)
    except OSError as error:
        print("netserver: %s" % error, file=sys.stderr)
        return 2
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(8)
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as port_file:
        port_file.write("%d\n" % listener.getsockname()[1])
    os.replace(temporary, args.port_file)
    number = 0
    while (args.exchanges is None or number < args.exchanges) and not stop.requested:
        conn, _ = listener.accept()
        stop.serving = True
        number += 1
        server.serve(conn, number)
        stop.serving = False
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
