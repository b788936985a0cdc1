#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the HTTP client tests.

Binds a free port, prints it as the first line of standard output, and exits when its
standard input ends (the test program closed it or died). Serves:
  /ok                 200, text "ok", a repeated header X-Twice (values "a" and "b")
  /missing            404, text
  /fail               500, text
  /slow?ms=N          sleeps N milliseconds, then 200 "slow"
  /redirect           302 to /ok; /redirect?to=URL redirects to URL instead
  /chain?n=N          302 to /chain?n=N-1 until n is 0, which answers 200 "end"
  /loop               302 to itself, for ever
  /echo               GET or POST: 200 with a JSON object holding the method, the
                      request headers and the request body as hexadecimal
  /picture.png[?pad=N] 200, a 2 x 2 PNG picture, followed by N zero bytes (which
                      picture readers ignore)
  /games/mirkzal/cp/NAME.png
                      200, the same 2 x 2 PNG picture (the cross-promotion pictures)
  /bytes              200, 256 KiB of the bytes 0..255 repeated (zero bytes included)
  /big?bytes=N[&chunked=1][&json=1]
                      200, N bytes of "x" with a Content-Length; with json=1 the N bytes
                      are a JSON object {"pad":"xx..."}; with chunked=1 sent in 64 KiB
                      chunks without a Content-Length. The sending stops quietly when the
                      client hangs up
  /config?doc=D[&status=N]
                      N (200 unless given) with the text D (UTF-8) as an application/json
                      body, to serve a given document
  /ads/creatives[?reward=N]
                      200, a house-ad creative list of two creatives: "Server Game One"
                      with the picture /picture.png and "Server Game Two" with the
                      missing picture /missing; with reward=N it sets "reward_amount" N
  /collect?key=K&bucket=B[&fail=N|all]
                      POST of a signed event envelope {"table","data","auth"}: checks that
                      "table" is "zelkor.zelkor_events", "data" is a text holding a JSON
                      object and "auth" is its HMAC-SHA256 (hexadecimal) with the key K;
                      records the post in bucket B and answers 200 {"status":"ok"}, 400
                      for a malformed envelope, 403 for a wrong signature, and 500 for the
                      first N posts of the bucket (every post with fail=all)
  /collect/received?bucket=B
                      200, the JSON list of the posts recorded in bucket B, oldest first:
                      {"table","data","auth","valid","status","content_type"}
"""

import hashlib
import hmac
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit


EVENTS_TABLE = "zelkor.zelkor_events"
collected = {}  # bucket -> list of recorded posts
collected_lock = threading.Lock()


def check_envelope(body, key):
    """The answer status for an event envelope: 200, 400 (malformed) or 403 (signature)."""
    try:
        envelope = json.loads(body.decode("ascii"))
    except (UnicodeDecodeError, ValueError):
        return 400, {}
    if not isinstance(envelope, dict) or set(envelope) != {"table", "data", "auth"}:
        return 400, {}
    data, auth = envelope["data"], envelope["auth"]
    if envelope["table"] != EVENTS_TABLE or not isinstance(data, str) or not isinstance(auth, str):
        return 400, envelope
    try:
        if not isinstance(json.loads(data), dict):
            return 400, envelope
    except ValueError:
        return 400, envelope
    try:
        signed = data.encode("ascii")  # the envelope signs the ASCII bytes of the text
    except UnicodeEncodeError:
        return 400, envelope
    expected = hmac.new(key.encode("ascii"), signed, hashlib.sha256).hexdigest()
    return (200 if hmac.compare_digest(expected, auth) else 403), envelope


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out in separate writes; without this the body waits for the
    # client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, format, *args):  # keep test output quiet
        pass

    def reply(self, status, body, content_type="text/plain; charset=utf-8", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def send_big(self, size, chunked, json_object):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if chunked:
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(size))
        self.end_headers()
        head, tail = (b'{"pad":"', b'"}') if json_object else (b"", b"")
        filler = max(size - len(head) - len(tail), 0)
        parts = [head]
        while filler > 0:
            parts.append(b"x" * min(filler, 65536))
            filler -= len(parts[-1])
        parts.append(tail)
        try:
            for part in parts:
                if not part:
                    continue
                if chunked:
                    self.wfile.write(b"%x\r\n" % len(part) + part + b"\r\n")
                else:
                    self.wfile.write(part)
            if chunked:
                self.wfile.write(b"0\r\n\r\n")
        except ConnectionError:
            self.close_connection = True

    def redirect(self, location):
        self.reply(302, b"moved", extra=[("Location", location)])

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def route(self):
        url = urlsplit(self.path)
        query = parse_qs(url.query)
        body = self.read_body()
        if url.path == "/ok":
            self.reply(200, b"ok", extra=[("X-Twice", "a"), ("X-Twice", "b")])
        elif url.path == "/missing":
            self.reply(404, b"missing")
        elif url.path == "/fail":
            self.reply(500, b"fail")
        elif url.path == "/slow":
            time.sleep(int(query.get("ms", ["0"])[0]) / 1000.0)
            self.reply(200, b"slow")
        elif url.path == "/redirect":
            self.redirect(query.get("to", ["/ok"])[0])
        elif url.path == "/chain":
            n = int(query.get("n", ["0"])[0])
            if n > 0:
                self.redirect("/chain?n=%d" % (n - 1))
            else:
                self.reply(200, b"end")
        elif url.path == "/loop":
            self.redirect("/loop")
        elif url.path == "/echo":
            echo = {
                "method": self.command,
                "headers": {name: value for name, value in self.headers.items()},
                "body_hex": body.hex(),
            }
            self.reply(200, json.dumps(echo).encode(), content_type="application/json")
        elif url.path == "/collect" and self.command == "POST":
            bucket = query.get("bucket", [""])[0]
            status, envelope = check_envelope(body, query.get("key", [""])[0])
            fail = query.get("fail", ["0"])[0]
            with collected_lock:
                posts = collected.setdefault(bucket, [])
                if status == 200 and (fail == "all" or len(posts) < int(fail)):
                    status = 500
                posts.append({
                    "table": envelope.get("table"),
                    "data": envelope.get("data"),
                    "auth": envelope.get("auth"),
                    "valid": status in (200, 500),
                    "status": status,
                    "content_type": self.headers.get("Content-Type"),
                })
            if status == 200:
                self.reply(200, b'{"status":"ok"}', content_type="application/json")
            else:
                self.reply(status, b"not collected")
        elif url.path == "/collect/received":
            with collected_lock:
                posts = list(collected.get(query.get("bucket", [""])[0], []))
            self.reply(200, json.dumps(posts).encode(), content_type="application/json")
        elif url.path == "/ads/creatives":
            listing = {"creatives": [
                {"title": "Server Game One", "target": "https://one.example/play",
                 "picture": "/picture.png"},
                {"title": "Server Game Two", "target": "https://two.example/play",
                 "picture": "/missing", "colors": ["#102030", "#405060"]}]}
            if "reward" in query:
                listing["reward_amount"] = int(query["reward"][0])
            self.reply(200, json.dumps(listing).encode(), content_type="application/json")
        elif url.path == "/config":
            document = query.get("doc", [""])[0].encode("utf-8")
            status = int(query.get("status", ["200"])[0])
            self.reply(status, document, content_type="application/json")
        elif url.path == "/picture.png":
            padding = b"\0" * int(query.get("pad", ["0"])[0])
            self.reply(200, tiny_png() + padding, content_type="image/png")
        elif url.path.startswith("/games/mirkzal/cp/") and url.path.endswith(".png"):
            self.reply(200, tiny_png(), content_type="image/png")
        elif url.path == "/big":
            self.send_big(int(query.get("bytes", ["0"])[0]), query.get("chunked") == ["1"],
                          query.get("json") == ["1"])
        elif url.path == "/bytes":
            self.reply(200, bytes(range(256)) * 1024, content_type="application/octet-stream")
        else:
            self.reply(404, b"no such path")

    do_GET = route
    do_POST = route


def tiny_png():
    """A 2 x 2 RGBA picture: red, green, blue and white pixels."""
    import struct
    import zlib

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"\x00" + bytes([255, 0, 0, 255, 0, 255, 0, 255]) + b"\x00" + bytes([0, 0, 255, 255, 255, 255, 255, 255])
    header = struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class Server(ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = 128  # many requests at once must not overflow the listen queue

    def handle_error(self, request, client_address):
        # A client that gave up (a timeout test) closes its end; that is expected.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def exit_when_input_ends():
    sys.stdin.buffer.read()
    os._exit(0)


def main():
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=exit_when_input_ends, daemon=True).start()
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
