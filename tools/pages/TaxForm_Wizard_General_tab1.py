"""The general interview page: five questions, the donations and other amounts."""

from pagegen.rows import Amount, Caption, Check, Heading, Radios, Rule
from pages._cells import line

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Wizard_General'

YES_NO = ('Yes', 'No')

ROWS = [
    Rule(),
    Heading('General', 10),
    line('1. Language of correspondence', Radios('fld_language', ('English', 'French'))),
    line('2. Are you a Canadian citizen?', Radios('fld_citizen', YES_NO)),
    Caption('3. If you are a Canadian citizen, do you authorize the Canada Revenue Agency to '
            'provide your name, address'),
    line('and date of birth to Election Canada?', Radios('fld_elector', YES_NO)),
    line('4. Did you own or hold foreign property with total costs of more than CAN$100,000 at '
         'any time in tax year?', Radios('fld_foreignprop', YES_NO)),
    line('5. Does CRA have your name, current address, date of birth and direct deposit '
         'information?', Radios('fld_samename', YES_NO)),
    None,
    Heading('Donation (other than that claimed on T4 slips)', 10),
    None,
    line('Charitable donation and government gifts', Amount('fld_otherdonation')),
    line('Cultural and ecological gifts', Amount('fld_342'), '34200'),
    None,
    Heading('Other amounts', 10),
    None,
    line('Annual professional or union due (other than that claimed on T4 slips)',
         Amount('fld_uniondue'), '21200'),
    line('Tax paid by instalment for the tax year', Amount('fld_taxinstalment'), '47600'),
    line('Student loan interest', Amount('fld_StudentLoanInterest'), '31900'),
    line("Claim volunteer firefighters' amount", Check('fld_bFireFighter', ''), '31220'),
    line("Claim search and rescue volunteers' amount", Check('fld_bRescueVol', ''), '31240'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS, (420, 50, 150), 1)]
