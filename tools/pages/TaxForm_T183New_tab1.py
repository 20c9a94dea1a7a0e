"""T183 e-signature page: the request sent to the e-signature service and its signing."""

from pagegen.rows import Button, Caption, Heading, Rule, Text

LAYOUT = 'caption_columns'
OUTPUT = 'sharedforms/pages'

ROWS = [
    Rule(),
    Heading('Form T183 - Electronic signature'),
    Caption('Send the printed T183 for signing, then ask whether the taxpayer has signed it.'),
    Text('fld_ESignRequestId', 'Signature request id:', max_length=80),
    Caption('', name='lblSignedTime'),
    Button('btnSendForSignature', 'Send for E-Signature'),
    Button('btnGetSignatureStatus', 'Get Signature Status'),
    Rule(),
]

BLOCKS = [[ROWS]]
