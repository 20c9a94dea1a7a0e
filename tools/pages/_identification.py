"""The sections every T1 identification page shows, in page order. A jurisdiction's own sections
stand between them: after the bankruptcy block, after the Indian Act section or after the foreign
property section."""

from pagegen.rows import (BOLD, Amount, Button, Caption, Check, Combo, Date, Heading, Radios, Rule,
                          Text)
from pagegen.taxyear import YEAR

YN = ['Yes', 'No']
YNA = ['Yes', 'No', 'No Answer']

MAILING_AND_STATUS = [
    Rule(),
    Caption('This is an Amended return for Re-File.', style=BOLD, points=10,
            name='REFILE_DESCRIPTION', wrap=False),
    Heading('Mailing Address'),
    Text('fld_FirstName', 'First Name:', max_length=30),
    Text('fld_MiddleName', 'Middle Name:', max_length=30),
    Text('fld_LastName', 'Last Name:', max_length=30),
    Radios('fld_iFirstTimeFiler', YN, caption='Tax payer is First time T1 filer?',
           caption_name='FIRSTTIME_FILER'),
    Radios('fld_iLastnameChanged', YN,
           caption='EFile only, Last name changed in tax year?',
           caption_name='LASTNAME_CHANGED'),
    Button('btnCOPY_ADDR_TO_SPOUSE_RETURN', "Copy mailing addr. to spouse's return",
           caption='Mail Address:'),
    Text('fld_Addr'),
    Text('fld_AddrCareOf', 'Careof'),
    Text('fld_LargerPOBox', 'P.O. Box'),
    Text('fld_Addr_RR', 'RR'),
    Text('fld_LargerCity', 'City'),
    Text('fld_Phone', 'Phone', mask='(000)-0000000'),
    Combo('fld_iProvResidence', 'Province or Territory'),
    Text('fld_PostCode', 'Postal Code (Zipcode)'),
    Check('fld_bUseForeignAddr', 'Use Non-Canadian address'),
    Text('fld_CountryCode3', '3-letter country code:', max_length=3,
         caption_name='Label_CountryCode3'),
    Text('fld_USAStateCode2', 'if USA, 2-letter state code:', max_length=2,
         caption_name='Label_USAStateCode2'),
    Heading('Identification and Status'),
    Text('fld_SinNum', 'Social Insurance Number:', identification=True),
    Date('fld_DOB', 'Date of Birth (yyyy/mm/dd):'),
    Radios('fld_nLanguage', ['English', 'French'], caption='Language of Correspondence:'),
    Text('fld_CnctEmail', 'Contact Email:'),
    Text('fld_TPEmail', 'Email for CRA Online:'),
    Caption(''),
    Heading(f'Marital Status on December 31, {YEAR}', points=8),
    Radios('fld_nMaritalStatus',
           ['1-Married',
            '2-Living Common Law',
            '3-Widowed',
            '4-Divorced',
            '5-Separated',
            '6-Single'],
           per_row=3),
    Check('fld_m_bMarritalChange', 'Check if marital status changed during the tax year'),
    Date('fld_ws_maritalchg_date', 'Date of change (yyyy/mm/dd):'),
    Check('fld_m_bSepLess90Days',
          'Check if you separated less than 90 days with spouse in the tax year for the purpose '
          'of claiming spouse related amounts in Schedule 2 and T1032.',
          beside=True),
]

def paragraphs(lines):
    """The note's lines ('' between paragraphs) as one caption a paragraph, each a blank caption
    apart, so that no sentence breaks where a line of the note ended."""
    shown, paragraph = [], []
    for line in [*lines, '']:
        if line:
            paragraph.append(line.strip())
            continue
        if paragraph:
            if shown:
                shown.append(Caption(''))
            shown.append(Caption(' '.join(paragraph)))
        paragraph = []
    return shown


def access_code(note):
    """The access code entry and its note, given a line at a time ('' between paragraphs)."""
    return [
        Heading('NETFILE ACCESS CODE (for NetFile Only)', points=8),
        Text('fld_nac', 'NetFile Access Code:', max_length=10),
        *paragraphs(note),
    ]


ACCESS_CODE = access_code([
    f'The CRA asks for an access code before a {YEAR} return is filed electronically,',
    'except when it is your first return.',
    '',
    'The access code is printed on the right side of your notice of assessment',
    'of a previous year; it has eight characters of numbers and letters.',
    '',
    'On a paper or PDF notice of assessment it stands under the date issued;',
    'on the online notice it stands under the notice details box.',
    '',
    f'Entering the access code is optional. Without it, your {YEAR} return cannot',
    'be used to confirm your identity with the CRA.',
])

PROVINCE_TO_BANKRUPTCY = [
    Heading('Province Related Information'),
    Combo('fld_iTaxProv', f'Enter your province or territory of residence on Dec. 31, {YEAR}',
          enabled=False),
    Caption(f'If your province or territory of residence changed in {YEAR},'),
    Date('fld_DateOfMove', 'enter the date of your move: (yyyy/mm/dd)'),
    Radios('fld_iHomeAddrSameAsMailAddr', YNA,
           caption='Is your home address the same as your mailing address?'),
    Caption("Enter your province or territory where you currently reside if it's"),
    Combo('fld_iProvOtherThanMailAddr',
          'not the same as that shown above for mailing address:'),
    Heading('For Immigrant or Emigrant'),
    Caption(f'If you became or ceased to be a resident of Canada in {YEAR}, '),
    Caption('give the date of: (yyyy/mm/dd)'),
    Date('fld_DOEntry', 'Entry Date:'),
    Date('fld_DODepart', 'Departure Date:'),
    Caption('For the part of the year outside Canada (for your credits):'),
    Amount('fld_partYearCanadianIncome', 'Canadian-source income reported:'),
    Amount('fld_partYearWorldIncome', 'Net world income:'),
    Heading('For Deceased'),
    Caption('If this return is for a deceased person, enter the'),
    Date('fld_DOD', 'date of death: (yyyy/mm/dd)'),
    Check('fld_ws_bTaxBnfry', 'Elect to tax beneficiary (Subsection 104(13.4))'),
    Amount('fld_ws_52080', 'Subsection 104(13.4) amount'),
    Heading('Spouse Information'),
    Text('fld_SinNumOfSpouse', "Spouse's social insurance number:",
         identification=True),
    Text('fld_FirstNameOfSpouse', "Spouse's first name:"),
    Date('fld_DOBSpouse', 'Spouse date of birth (yyyy/mm/dd):'),
    # Line 23600 of the spouse's return, typed here or in its worksheet (double-click or F3).
    Amount('fld_SpouseF236', "Spouse's net/taxable income:"),
    Caption('Enter UCCB amount from line 11700'),
    Amount('fld_SpouseUUCB', "of spouse's return:"),
    Caption('Enter UCCB repayment amount from'),
    Amount('fld_SpouseUCCBRepayment', "line 21300 of spouse's return:"),
    Caption('Enter RDSP income amount from line'),
    Amount('fld_spouse_RDSP_income', "12500 of spouse's return:"),
    Caption('Enter RDSP income repayment'),
    Amount('fld_spouse_RDSP_repayment', "from line 23200 of spouse's return:"),
    Date('fld_SpouseDOEntry', 'Spouse Entry Date: (yyyy/mm/dd)'),
    Check('fld_bSpouseSelfEmp', 'Spouse was self-employed in the tax year'),
    Check('fld_bSpouseNonResident', 'Spouse was not a resident of Canada in the tax year'),
    Heading('For Bankrupted'),
    Check('fld_bBankrupt', 'pre-bankrupt ret.', caption='Bankrupt ret. type:'),
    Check('fld_bPostBankrupt', 'post-bankrupt ret.'),
    Date('fld_BankruptDate', 'Bankruptcy date: (yyyy/mm/dd)'),
    Amount('fld_PostBankruptNetIncome', 'Post-bankrupt net income:'),
    Amount('fld_PostBankruptAdjNetIncome', 'Post-bankrupt adj. net income:'),
]

def elections_canada(note):
    return [
        Heading('Elections Canada'),
        Radios('fld_nCitizen', YNA,
               caption='A) Do you have Canadian citizenship?'),
        Caption('If yes, go to question B.'),
        Radios('fld_nElectoral', YNA,
               caption='B) As a Canadian citizen, do you authorize the Canada Revenue Agency to '
                       'give your name, address, date of birth, and citizenship to Elections '
                       'Canada to update the National Register of Electors or, if you are aged '
                       '14 to 17, to update the Register of Future Electors?'),
        *[Caption(line) for line in note],
    ]


ELECTIONS_CANADA = elections_canada([
    'Your authorization is valid until you file your next return. Your information is shared '
    'only for purposes permitted under the Canada Elections Act, including sharing with '
    'provincial and territorial electoral agencies and with members of Parliament, registered '
    'parties and candidates at election time.',
])

INDIAN_ACT = [
    Heading('Indian Act - Exempt Income'),
    Check('fld_bIndianAct', '',
          caption="Check if you have any income that's exempt under the Indian Act."),
]

FOREIGN_PROPERTY = [
    Heading('Foreign Property'),
    Radios('fld_nForeignProperty', YN,
           caption='Did you own or hold foreign property at any time in tax year with a total '
                   "cost of more than CAD $100,000? (If answering 'Yes', complete form T1135 and "
                   'mail it CRA.)'),
]

# The note under the question whether the CRA has the current name and address: one paragraph.
RESIDENCY_NOTE = (
    'Note: You cannot change your name, address, phone and direct deposit information using '
    'NETFILE. The Canada Revenue Agency(CRA) will use the information they already have on record '
    'for you. To change name, please visit CRA web site or contact CRA by phone at 1-800-959-8281 '
    'prior to using NETFILE. To change your address and phone number, please visit CRA website and '
    'use the My Account service or contact CRA by phone at 1-800-714-7257 prior to using NETFILE. '
    'To change direct deposit information, visit CRA website and use the My Account service or '
    'contact CRA by phone at 1-800-959-8281 prior to using NETFILE.')


def closing_questions(note, refund_transfer):
    return [
        Heading('Answer the following questions:'),
        Check('fld_m_bVolunteerProgram', '',
              caption="- Check if this tax return is completed under CRA's volunteer program"),
        Check('fld_m_bCommunal', '',
              caption='- Check if you are a member of communal organization.'),
        Radios('fld_m_iSameNameAddrAsLastYear', YN,
               caption='- Does CRA have your current name, address, phone, and direct deposit '
                       'information?'),
        *[Caption(line) for line in note],
        *refund_transfer,
        Check('fld_bCPPElection', '', caption='- Make an election to this tax return.'),
        Rule(),
    ]


CLOSING_QUESTIONS = closing_questions(
    ['Your name, address, phone number and direct deposit information cannot be changed '
     'through NETFILE. The CRA uses the information it has on record for you. To change it, '
     "contact the CRA before you file: through its web site, through the My Account service, or "
     "through the CRA's telephone lines."],
    [Check('fld_m_bRefundTransfer', '',
           caption='- Instalments are periodic income tax payments that some individuals have '
                   'to pay to the CRA. If you have to pay your taxes by\ninstalments and you '
                   'want to transfer your full refund to your CRA instalment account, check '
                   'this box.')])


def page(access, elections, closing, after_bankruptcy, after_indian_act, after_foreign_property):
    return [MAILING_AND_STATUS, access, PROVINCE_TO_BANKRUPTCY, *after_bankruptcy, elections,
            INDIAN_ACT, *after_indian_act, FOREIGN_PROPERTY, *after_foreign_property, closing]


def blocks(after_bankruptcy=(), after_indian_act=(), after_foreign_property=()):
    """The default page's blocks with a jurisdiction's sections (each a list of rows) inserted."""
    return page(ACCESS_CODE, ELECTIONS_CANADA, CLOSING_QUESTIONS,
                after_bankruptcy, after_indian_act, after_foreign_property)


# The Northwest Territories, Nunavut, Ontario and Yukon pages: the same sections with the longer
# notes of their form. Long note lines wrap, so that the page keeps to the return window's width.
VARIANT_ACCESS_CODE = access_code([
    f'For the {YEAR} tax year, prior to filing your tax return electronically, you will be asked to '
    'enter an <b>Access code</b>.',
    'This code does not apply to you if you are filing your tax return for the first time.',
    '',
    'Your unique Access code can be found on your Notice of Assessment (NOA) for a previous tax '
    'year.',
    'This eight-character Access code is made up of numbers and letters and is located on the '
    '<u><i>right</i></u> side of your NOA.',
    'The placement and labelling of the Access code differs slightly depending on the version of '
    'the NOA',
    'you are looking at, but will always be on the right side of the NOA.',
    '',
    'On the paper version of your NOA as well as the PDF version in My Account, the Access code '
    'is not labelled,',
    'but can be found directly underneath the <b>Date issued</b> at the top right of the page. If '
    'you are viewing your NOA in',
    'My Account or using the Express NOA service in certified tax software, the Access code is '
    'found directly under',
    'the <b>Notice details</b> box at the top right of the page.',
    '',
    'You will have to enter your Access code after your name, date of birth, and social '
    'insurance number. While this',
    'Access code is not mandatory, if you do not enter your Access code, you will not be able to '
    'use any information',
    f'from your {YEAR} tax return when confirming your identity with the Canada Revenue Agency.',
    'You will have to rely on other information for authentication purposes.',
])

VARIANT_ELECTIONS_CANADA = elections_canada([
    'Your authorization is valid until you file your next return. Your information will only be '
    'used for purposes permitted under the Canada Elections Act, which include sharing the '
    'information with provincial/territorial election agencies, members of Parliament, and '
    'registered and eligible political parties, and candidates at election time.',
])

VARIANT_CLOSING_QUESTIONS = closing_questions(
    [RESIDENCY_NOTE],
    [Check('fld_m_bRefundTransfer', '',
           caption='- Instalments are periodic income tax payments that some individuals have '
                   'to pay to the CRA. If you have to pay your taxes by instalments and you want '
                   'to transfer your full refund to your CRA instalment account, check this '
                   'box.')])


def variant_blocks(after_bankruptcy=(), after_indian_act=(), after_foreign_property=()):
    """A variant page's blocks with its own sections (each a list of rows) inserted."""
    return page(VARIANT_ACCESS_CODE, VARIANT_ELECTIONS_CANADA, VARIANT_CLOSING_QUESTIONS,
                after_bankruptcy, after_indian_act, after_foreign_property)
