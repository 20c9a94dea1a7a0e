"""Scenario module of the loopback stand-in: a request to "/moved" is answered with the status of
its query item "status" (302 unless given) and a Location header holding its query item "to"."""


def handle(request):
    if request.url_path != "/moved":
        return False
    status = int(request.query.get("status", "302"))
    request.send_response(status)
    request.send_header("Location", request.query.get("to", "/"))
    request.send_header("Content-Length", "0")
    request.end_headers()
    return True
