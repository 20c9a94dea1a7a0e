"""Scenario module of the loopback stand-in: the e-signature and e-delivery REST service.

One account and token; the answer depends on the path, the credentials and the items sent. The
proof digest "msg1" is checked against the option "proof".
"""
import base64
import hashlib
from urllib.parse import unquote

ACCOUNT_EMAIL = "preparer@example.test"
ACCOUNT_PASSWORD = "s3cret-\u00e9:x"
TOKEN = "tok-good-123"


def basic_ok(request):
    expected = base64.b64encode((ACCOUNT_EMAIL + ":" + ACCOUNT_PASSWORD).encode("utf-8")).decode()
    return request.headers.get("Authorization", "") == "Basic " + expected


def bearer_ok(request):
    return request.headers.get("Authorization", "") == "Bearer " + TOKEN


def proof_ok(request, items, function, subject):
    text = ("T1QL2023" + function + "T1QL2023_" + items.get("form", "") + subject
            + request.options.get("proof", ""))
    return items.get("msg1") == hashlib.sha256(text.encode("utf-8")).hexdigest()


def templates(request):
    if bearer_ok(request) and request.query == {
            "software_name": "T1QL", "software_version": "2023", "type": "client_letter"}:
        request.json(200, {"success": True, "data": {"template_version": "7"}})
    else:
        request.json(401, {"success": False})


def login(request, items):
    if items.get("email") == ACCOUNT_EMAIL and items.get("password") == ACCOUNT_PASSWORD:
        request.json(200, {"access_token": TOKEN})
    elif items.get("email") == "notoken@example.test":
        request.json(200, {"user": "x"})
    else:
        request.json(401, {"error": "refused"})


def delivery(request, items, files):
    if not basic_ok(request) or "document_file" not in files:
        request.json(401, {"error": "refused"})
    elif not proof_ok(request, items, "DOCDELI", items.get("licdata", "")):
        request.json(403, {"error": "proof"})
    elif items.get("email") == "empty@example.test":
        request.json(200, {"message": ""})
    else:
        request.json(200, {"message": "Sent to " + items.get("email", "")})


def signature_status(request, request_id):
    if not bearer_ok(request):
        request.json(401, {"error": "refused"})
    elif request_id == "sr-completed":
        request.json(200, {"sr_id": request_id, "status": "COMPLETED",
                           "completed_at_utc": "2024-03-01T15:04:05Z"})
    elif request_id == "sr-badtime":
        request.json(200, {"sr_id": request_id, "status": "completed",
                           "completed_at_utc": "yesterday"})
    elif request_id == "sr-noid":
        request.json(200, {"status": "completed"})
    else:
        request.json(200, {"sr_id": request_id, "status": "pending"})


def filing_record(request, items):
    code = items.get("confirmation_code", "")
    if not basic_ok(request) or not proof_ok(request, items, "FLNGRCD", items.get("licdata", "")):
        request.json(401, {"error": "refused"})
    elif code == "ERR":
        request.answer(500, "x" * 10, "text/plain")
    elif code == "LONG":
        request.answer(200, "y" * 201, "text/plain")
    elif code == "EXACT":
        request.answer(200, "y" * 200, "text/plain")
    else:
        request.answer(200, "ok", "text/plain")


def handle(request):
    path = request.url_path
    if not path.startswith("/api/"):
        return False
    if request.method == "GET":
        if path == "/api/templates":
            templates(request)
        else:
            request.json(401, {"success": False})
        return True
    items, files = request.form_items()
    if path == "/api/user/login":
        login(request, items)
    elif path == "/api/signature-requests":
        delivery(request, items, files)
    elif path.startswith("/api/signature-requests/"):
        signature_status(request, unquote(path[len("/api/signature-requests/"):]))
    elif path == "/api/filing":
        filing_record(request, items)
    else:
        request.json(404, {"error": "not here"})
    return True
