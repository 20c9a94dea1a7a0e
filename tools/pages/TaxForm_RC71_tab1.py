"""RC71 e-signature page: the request sent to the e-signature service."""

from pagegen.rows import Button, Caption, Heading, Rule, Text

LAYOUT = 'caption_columns'
OUTPUT = 'sharedforms/pages'

ROWS = [
    Rule(),
    Heading('Form RC71 - Electronic signature'),
    Caption('Send the printed RC71 for signing, then ask whether the client has signed it.'),
    Text('fld_ESignRequestId', 'Signature request id:', max_length=80),
    Button('btnSendForSignature', 'Send for E-Signature'),
    Button('btnGetSignatureStatus', 'Get Signature Status'),
    Rule(),
]

BLOCKS = [[ROWS]]
