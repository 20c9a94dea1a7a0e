"""Scenario module of the loopback stand-in: the CRA NETFILE filing service.

The terms request always gets the same terms; a filing picks its answer from the request's
comm:TestCaseIdentifier (1 when absent). Requests that are not well-formed SOAP get 400.
"""
import xml.etree.ElementTree as ET

SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
CRA = "http://www.cra-arc.gc.ca/xmlns"
TERMS_PATH = "/ebci/pfno/ws/services/FileReturnService"
FILING_PATH = "/ebci/efes/frrms/ws/services/FileFormService"

TERMS_REPLY = """<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="%s" xmlns:t1rsp="%s/t1rsp/response/1-0-0"><soapenv:Body>
<t1rsp:TermsAndConditionsResponse><t1rsp:TermsAndConditions><t1rsp:EnglishMessage>
<t1rsp:MessageText>You agree to the REFILE terms.</t1rsp:MessageText>
<t1rsp:MessageText>Second &lt;b&gt;line&lt;/b&gt;.</t1rsp:MessageText>
<t1rsp:Hyperlink><t1rsp:HyperlinkText>Terms</t1rsp:HyperlinkText>
<t1rsp:HyperlinkTarget>https://example.invalid/terms</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>
</t1rsp:EnglishMessage></t1rsp:TermsAndConditions></t1rsp:TermsAndConditionsResponse>
</soapenv:Body></soapenv:Envelope>""" % (SOAP, CRA)


def filing_reply(prefix, code, answer):
    return ("""<?xml version="1.0" encoding="UTF-8"?>
<%(p)s:Envelope xmlns:%(p)s="%(soap)s" xmlns:t1rsp="%(cra)s/t1rsp/response/1-0-0"><%(p)s:Body>
<FrrmsNetfileReturnResponse><ResultCode>%(code)s</ResultCode><t1rsp:FileReturnResponse>%(answer)s
</t1rsp:FileReturnResponse></FrrmsNetfileReturnResponse></%(p)s:Body></%(p)s:Envelope>"""
            % {"p": prefix, "soap": SOAP, "cra": CRA, "code": code, "answer": answer})


CONFIRMATION = ("<t1rsp:Confirmation><t1rsp:ConfirmationCode>%s</t1rsp:ConfirmationCode>"
                "<t1rsp:EnglishMessage><t1rsp:MessageText>Filed.</t1rsp:MessageText>"
                "<t1rsp:MessageText>Keep this number.</t1rsp:MessageText></t1rsp:EnglishMessage>"
                "</t1rsp:Confirmation>")
REJECTION = ("<t1rsp:Rejection><t1rsp:EnglishMessage>"
             "<t1rsp:MessageText>Not accepted &lt;script&gt;</t1rsp:MessageText>"
             "<t1rsp:Hyperlink><t1rsp:HyperlinkText>Help</t1rsp:HyperlinkText>"
             "<t1rsp:HyperlinkTarget>https://example.invalid/help</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>"
             "<t1rsp:Hyperlink><t1rsp:HyperlinkText>Run</t1rsp:HyperlinkText>"
             "<t1rsp:HyperlinkTarget>file:///etc/passwd</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>"
             "</t1rsp:EnglishMessage></t1rsp:Rejection>")
FAULT = ("""<?xml version="1.0" encoding="UTF-8"?><soapenv:Envelope xmlns:soapenv="%s">"""
         "<soapenv:Body><soapenv:Fault><faultcode>soapenv:Server</faultcode>"
         "<faultstring>Service down</faultstring></soapenv:Fault></soapenv:Body></soapenv:Envelope>"
         % SOAP)

# Filing scenarios by test case: (status, body); None drops the connection.
FILING_SCENARIOS = {
    1: (200, filing_reply("soapenv", "0", CONFIRMATION % "CONF-123")),
    2: (200, filing_reply("S", "0", CONFIRMATION % "CONF-456")),
    3: (200, filing_reply("soapenv", "2", REJECTION)),
    4: (500, FAULT),
    5: (200, "<not xml"),
    6: None,
    7: (503, "<html><body>Service unavailable</body></html>"),
    8: (200, filing_reply("soapenv", "0", CONFIRMATION % "")),
    9: (200, """<soapenv:Envelope xmlns:soapenv="%s"><soapenv:Body/></soapenv:Envelope>""" % SOAP),
}


def soap_envelope(request):
    """The request's SOAP envelope, or None after answering 400."""
    try:
        root = ET.fromstring(request.body)
    except ET.ParseError:
        request.answer(400, "request is not well-formed", "text/plain")
        return None
    if root.tag != "{%s}Envelope" % SOAP:
        request.answer(400, "not a SOAP envelope", "text/plain")
        return None
    return root


def handle(request):
    if request.method != "POST" or request.url_path not in (TERMS_PATH, FILING_PATH):
        return False
    root = soap_envelope(request)
    if root is None:
        return True
    if request.url_path == TERMS_PATH:
        request.answer(200, TERMS_REPLY)
        return True
    case = root.find(".//{%s/comm/2024/1-0-0}TestCaseIdentifier" % CRA)
    scenario = FILING_SCENARIOS.get(int(case.text) if case is not None and case.text else 1)
    if scenario is None:
        request.drop()
    else:
        request.answer(*scenario)
    return True
