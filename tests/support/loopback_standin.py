#!/usr/bin/env python3
"""HTTPS stand-in services for tests, on 127.0.0.1 only.

The server itself only listens, records and dispatches: it prints "PORT <n>" once listening,
writes every request as a JSON line in the record file, and hands each request to the scenario
modules named on the command line, in order, until one answers. A scenario module is a Python
file with a function handle(request) that answers through the request's helpers and returns True,
or returns False to leave the request to the next module; a request nobody takes gets 404.

The server stops when its standard input closes (the test that started it ended) or after the
longest lifetime, whichever comes first.
"""
import argparse
import json
import os
import ssl
import sys
import threading
import types
from email.parser import BytesParser
from email.policy import HTTP
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

LONGEST_LIFETIME_SECONDS = 900


class Handler(BaseHTTPRequestHandler):
    """One request. Scenario modules read method, path, url_path, query, headers, body and
    options, and answer with answer(), json() or drop()."""

    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    @property
    def method(self):
        return self.command

    @property
    def options(self):
        return self.server.options

    def record(self):
        entry = {"method": self.command, "path": self.path,
                 "headers": {k: v for k, v in self.headers.items()},
                 "body": self.body.decode("utf-8", "replace")}
        with self.server.lock, open(self.server.record_path, "a", encoding="utf-8") as out:
            out.write(json.dumps(entry) + "\n")

    def answer(self, status, body, content_type="text/xml; charset=UTF-8"):
        data = body.encode("utf-8") if isinstance(body, str) else body
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def json(self, status, value):
        self.answer(status, json.dumps(value), "application/json")

    def drop(self):
        """Closes the connection without an answer."""
        self.close_connection = True
        self.connection.close()

    def form_items(self):
        """The request's named items and uploaded file names: a url-encoded body or the parts of
        a multipart body (text parts as items, file parts by field name)."""
        content_type = self.headers.get("Content-Type", "")
        if content_type.startswith("multipart/form-data"):
            message = BytesParser(policy=HTTP).parsebytes(
                b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + self.body)
            items, files = {}, {}
            for part in message.iter_parts():
                name = part.get_param("name", header="content-disposition")
                filename = part.get_filename()
                if filename is not None:
                    files[name] = filename
                else:
                    items[name] = part.get_payload(decode=True).decode("utf-8")
            return items, files
        return {k: v[0] for k, v in parse_qs(self.body.decode("utf-8"),
                                                keep_blank_values=True).items()}, {}

    def dispatch(self, body):
        self.body = body
        url = urlsplit(self.path)
        self.url_path = url.path
        self.query = {k: v[0] for k, v in parse_qs(url.query, keep_blank_values=True).items()}
        self.record()
        for module in self.server.modules:
            if module.handle(self):
                return
        self.answer(404, "not here", "text/plain")

    def do_POST(self):
        self.dispatch(self.rfile.read(int(self.headers.get("Content-Length", "0"))))

    def do_GET(self):
        self.dispatch(b"")


def load_module(path):
    name = "standin_" + os.path.splitext(os.path.basename(path))[0]
    module = types.ModuleType(name)
    module.__file__ = path
    with open(path, encoding="utf-8") as source:
        exec(compile(source.read(), path, "exec"), module.__dict__)
    return module


def stop_when_input_closes(server):
    sys.stdin.buffer.read()
    server.shutdown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--module", action="append", default=[],
                        help="a scenario module; repeat for several, tried in order")
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE",
                        help="an option the scenario modules read")
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.lock = threading.Lock()
    server.record_path = args.record
    server.options = dict(item.split("=", 1) for item in args.set)
    server.modules = [load_module(path) for path in args.module]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=stop_when_input_closes, args=(server,), daemon=True).start()
    threading.Timer(LONGEST_LIFETIME_SECONDS, server.shutdown).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()
    os._exit(0)


if __name__ == "__main__":
    main()
