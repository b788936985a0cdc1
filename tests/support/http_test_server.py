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
  /bytes              200, 256 KiB of the bytes 0..255 repeated (zero bytes included)
"""

import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit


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
        elif url.path == "/bytes":
            self.reply(200, bytes(range(256)) * 1024, content_type="application/octet-stream")
        else:
            self.reply(404, b"no such path")

    do_GET = route
    do_POST = route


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
