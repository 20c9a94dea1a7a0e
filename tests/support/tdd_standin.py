#!/usr/bin/env python3
"""HTTPS stand-ins of the CRA tax-data and notice download services, the CRA sign-in page and
the notice relay, for tests.

Binds 127.0.0.1 only, prints "PORT <n>" once listening and records every request as a JSON line
in the record file, with what it checked (password digest, sign-in signature). What it answers
comes from the scenario file, a JSON object the test rewrites before each run:
  stage        "ok" (ReturnCode 0), "fail" (ReturnCode 7), "close" (drop the connection) or
               "badxml"
  tokenC       the token of the stage reply
  polls        the data replies in order: {"code": "0", "token": "..."} (not ready),
               {"code": "20", "items": "<xml of the items>"}, {"code": "10"}, {"drop": true},
               {"delay": seconds, ...} to wait before answering
  tokenA       the token the sign-in page sends the browser back with
  callbackPath "/taxdata", "/TAXDATA" or "/expnoa"
  listener     the callback listener's port
  relay        "ok" or "fail"
It stops by itself after a while.
"""
import argparse
import base64
import hashlib
import hmac
import json
import ssl
import threading
import time
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, quote, urlsplit

LIFETIME_SECONDS = 300
WSSE = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"
WSU = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"
SOAP = "http://schemas.xmlsoap.org/soap/envelope/"


def local(tag):
    return tag.rsplit("}", 1)[-1]


def find_local(root, name):
    return [e for e in root.iter() if local(e.tag) == name]


def url_encode(text):
    return quote(text, safe="")


def envelope(response, inner):
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<soapenv:Envelope xmlns:soapenv="%s"><soapenv:Body>'
            '<ns2:%s xmlns:ns2="http://www.cra-arc.gc.ca/xmlns/tdd/2-8-0">%s</ns2:%s>'
            '</soapenv:Body></soapenv:Envelope>' % (SOAP, response, inner, response))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def scenario(self):
        with open(self.server.scenario_path, encoding="utf-8") as source:
            return json.load(source)

    def record(self, entry):
        entry.update({"method": self.command, "path": self.path})
        with self.server.lock, open(self.server.record_path, "a", encoding="utf-8") as out:
            out.write(json.dumps(entry) + "\n")

    def answer(self, status, body, content_type="text/xml; charset=UTF-8", headers=()):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def drop(self):
        self.close_connection = True
        self.connection.shutdown(2)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        path = urlsplit(self.path).path
        if path == "/expnoaserv/ExpNOAServ":
            return self.relay(body)
        if not path.startswith("/ebci/awsc/tdd/ws/2023/"):
            return self.answer(404, "")
        try:
            root = ET.fromstring(body)
        except ET.ParseError:
            self.record({"kind": "unparsable"})
            return self.answer(400, "")
        security = self.security(root)
        stage = find_local(root, "StageTDDNetfile") + find_local(root, "StageNOA")
        if stage:
            return self.stage(root, stage[0], security)
        return self.data(root, security)

    def security(self, root):
        username = (find_local(root, "Username") or [None])[0]
        password = (find_local(root, "Password") or [None])[0]
        nonce = (find_local(root, "Nonce") or [None])[0]
        created = (find_local(root, "Created") or [None])[0]
        user = username.text if username is not None else ""
        keys = self.server.keys
        if user[:3].upper() == "095":
            key = keys["afr"] if user.endswith("N") else keys["noa"]
        else:
            key = keys["afrmac"] if user.endswith("N") else keys["noamac"]
        ok = False
        if password is not None and nonce is not None and created is not None:
            raw = base64.b64decode(nonce.text)
            expected = base64.b64encode(
                hashlib.sha1(raw + created.text.encode() + key.encode()).digest()).decode()
            ok = expected == password.text and len(raw) == 16
        return {"username": user, "digestOk": ok,
                "nonce": nonce.text if nonce is not None else ""}

    def stage(self, root, element, security):
        scenario = self.scenario()
        year = (find_local(element, "TaxYear") or [None])[0]
        sins = [e.text for e in find_local(element, "Sin")]
        with self.server.lock:
            self.server.polls = 0
        entry = dict(security, kind="stage", operation=local(element.tag), sins=sins,
                     taxYear=year.text if year is not None else "")
        self.record(entry)
        mode = scenario.get("stage", "ok")
        if mode == "close":
            return self.drop()
        if mode == "badxml":
            return self.answer(200, "<soapenv:Envelope><oops")
        response = local(element.tag) + "Response"
        code = "0" if mode == "ok" else "7"
        self.answer(200, envelope(response, "<ReturnCode>%s</ReturnCode><TokenIdentifier>%s"
                                  "</TokenIdentifier>" % (code, scenario.get("tokenC", ""))))

    def data(self, root, security):
        scenario = self.scenario()
        token = (find_local(root, "TokenIdentifier") or [None])[0]
        operation = "GetTDDNetfile" if find_local(root, "GetTDDNetfile") else "GetNOA"
        with self.server.lock:
            index = self.server.polls
            self.server.polls += 1
        polls = scenario.get("polls", [])
        poll = polls[min(index, len(polls) - 1)] if polls else {"code": "10"}
        self.record(dict(security, kind="data", operation=operation,
                         token=token.text if token is not None else ""))
        time.sleep(poll.get("delay", 0))
        if poll.get("drop"):
            return self.drop()
        code = poll.get("code", "10")
        if code == "20":
            if operation == "GetTDDNetfile":
                inner = ("<ReturnCode>20</ReturnCode><ns2:TaxDataDelivery><ns2:TaxData>%s"
                         "</ns2:TaxData></ns2:TaxDataDelivery>" % poll.get("items", ""))
            else:
                inner = ("<ReturnCode>20</ReturnCode><ns2:NoticeOfAssessment>"
                         "<ns2:NoticeOfAssessmentData>%s</ns2:NoticeOfAssessmentData>"
                         "</ns2:NoticeOfAssessment>" % poll.get("items", ""))
        else:
            inner = "<ReturnCode>%s</ReturnCode><TokenIdentifier>%s</TokenIdentifier>" % (
                code, poll.get("token", ""))
        self.answer(200, envelope(operation + "Response", inner))

    def relay(self, body):
        items = dict(parse_qsl(body.decode("utf-8"), keep_blank_values=True))
        self.record({"kind": "relay", "names": sorted(items), "taxyear": items.get("taxyear"),
                     "xsltType": items.get("xsltType"), "noaxml": items.get("noaxml", "")})
        if self.scenario().get("relay", "ok") != "ok":
            return self.answer(500, "")
        self.answer(200, "<html><body><h1>Notice of Assessment</h1>"
                         "<script>alert(1)</script><p>Assessed.</p></body></html>",
                    "text/html; charset=UTF-8")

    def do_GET(self):
        parts = urlsplit(self.path)
        if parts.path.endswith("/cra.js"):
            return self.answer(200, "var cra = {init: function (b) {}, logout: function (b) {}};",
                               "application/javascript")
        if not parts.path.endswith("/auth/start"):
            return self.answer(404, "")
        scenario = self.scenario()
        items = parse_qsl(parts.query, keep_blank_values=True)
        names = [name for name, _ in items]
        values = dict(items)
        auth = values.get("auth", "")
        key = self.server.keys["afr" if auth == "/gol-ged/awsc/tdd/ws" else "noa"]
        if not values.get("spID", "").startswith("095"):
            key = self.server.keys["afrmac" if auth == "/gol-ged/awsc/tdd/ws" else "noamac"]
        host = "127.0.0.1:%d" % self.server.server_address[1]
        message = (values.get("spID", "") + url_encode(host + parts.path) + values.get("timestamp", "")
                   + url_encode(auth) + "en" + url_encode(values.get("t", "") + "2023"))
        expected = base64.b64encode(
            hmac.new(key.encode(), message.encode(), hashlib.sha256).digest()).decode()
        self.record({"kind": "signin", "order": names, "auth": auth,
                     "signatureOk": expected == values.get("key"), "t": values.get("t", "")})
        location = "http://127.0.0.1:%d%s?t=%s" % (scenario.get("listener", 46248),
                                                 scenario.get("callbackPath", "/taxdata"),
                                                 scenario.get("tokenA", ""))
        self.answer(302, "", "text/plain", [("Location", location)])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--keys", required=True, help="afr,noa,afrmac,noamac")
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.lock = threading.Lock()
    server.record_path = args.record
    server.scenario_path = args.scenario
    server.polls = 0
    server.keys = dict(zip(["afr", "noa", "afrmac", "noamac"], args.keys.split(",")))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Timer(LIFETIME_SECONDS, server.shutdown).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
