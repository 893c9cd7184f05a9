#!/usr/bin/env python3
"""A model server for tests: serves a folder over HTTPS with byte ranges.

usage: pack_server.py ROOT CERT KEY PORT_FILE [MODE] [PACE]

MODE applies to every file but "manifest.json":
  ok        serve the file
  drop      send the full length in the header, then close the connection once
            the file's first half has been sent (a range past the half is whole)
  short     announce and send one byte less than the file (a wrong size)
  corrupt   the right length, one byte changed (a wrong digest)
  404, 500  answer that status
PACE, when given, is the bytes a second to send (to stop a client halfway).
The port is written to PORT_FILE once the server listens.
"""
import http.server
import os
import re
import ssl
import sys
import time

ROOT, CERT, KEY, PORT_FILE = sys.argv[1:5]
MODE = sys.argv[5] if len(sys.argv) > 5 else "ok"
PACE = int(sys.argv[6]) if len(sys.argv) > 6 else 0


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        relative = self.path.lstrip("/")
        path = os.path.realpath(os.path.join(ROOT, relative))
        if not path.startswith(os.path.realpath(ROOT) + os.sep) or not os.path.isfile(path):
            return self.answer(404)
        mode = "ok" if relative.endswith("manifest.json") else MODE
        if mode in ("404", "500"):
            return self.answer(int(mode))
        with open(path, "rb") as f:
            data = f.read()
        if mode == "short":
            data = data[:-1]
        if mode == "corrupt":
            data = data[:-1] + bytes([data[-1] ^ 0xFF])
        start = 0
        match = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range", ""))
        if match:
            start = int(match.group(1))
            if start >= len(data):
                return self.answer(416)
            self.send_response(206)
            self.send_header("Content-Range", f"bytes {start}-{len(data) - 1}/{len(data)}")
        else:
            self.send_response(200)
        self.send_header("Content-Length", str(len(data) - start))
        self.end_headers()
        end = len(data)
        if mode == "drop" and start < len(data) // 2:
            end = len(data) // 2
        self.send_body(data, start, end)
        if end < len(data):
            self.close_connection = True
            self.connection.shutdown(2)

    def send_body(self, data, start, end):
        step = 16384
        for offset in range(start, end, step):
            self.wfile.write(data[offset:min(end, offset + step)])
            if PACE:
                self.wfile.flush()
                time.sleep(step / PACE)

    def answer(self, status):
        body = b"no"
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(PORT_FILE + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(PORT_FILE + ".tmp", PORT_FILE)
server.serve_forever()
