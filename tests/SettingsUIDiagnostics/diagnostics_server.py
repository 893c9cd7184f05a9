#!/usr/bin/env python3
"""A diagnostics endpoint for tests: answers POST /diagnostics over HTTPS.

usage: diagnostics_server.py CERT KEY PORT_FILE RECEIVED_FILE STATUS

Every report received is appended to RECEIVED_FILE, one per line, and
answered with STATUS. The port is written to PORT_FILE once it listens.
"""
import http.server
import ssl
import sys

CERT, KEY, PORT_FILE, RECEIVED_FILE, STATUS = sys.argv[1:6]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if self.path == "/diagnostics":
            with open(RECEIVED_FILE, "ab") as received:
                received.write(body.replace(b"\n", b" ") + b"\n")
        self.send_response(int(STATUS) if self.path == "/diagnostics" else 404)
        self.send_header("Content-Length", "0")
        self.end_headers()


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(PORT_FILE + ".partial", "w") as port:
    port.write(str(server.server_address[1]))
import os
os.rename(PORT_FILE + ".partial", PORT_FILE)
server.serve_forever()
