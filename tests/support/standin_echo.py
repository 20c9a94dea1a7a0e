"""Scenario module of the loopback stand-in: answers every request with 200 and the text
"<method> <path>", and with the body of a POST after a line break. The option "echo" replaces the
text."""


def handle(request):
    text = request.options.get("echo", "%s %s" % (request.method, request.path))
    if request.body:
        text += "\n" + request.body.decode("utf-8", "replace")
    request.answer(200, text, "text/plain; charset=utf-8")
    return True
