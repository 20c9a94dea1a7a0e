"""The non-resident identification page: three blocks (see the caption columns layout)."""

LAYOUT = 'caption_columns'

YN = ['Yes', 'No']
YNA = ['Yes', 'No', 'No Answer']

MAILING = [
    ('line',),
    ('head', 'Mailing Address', 12),
    ('text', 'First Name and Initial', 'fld_FirstName', 0),
    ('text', 'Last Name', 'fld_LastName', 0),
    ('text', 'Mail Address:', 'fld_Addr', 0),
    ('text', 'P.O. Box', 'fld_LargerPOBox', 0),
    ('text', 'RR', 'fld_Addr_RR', 0),
    ('text', 'City', 'fld_LargerCity', 0),
    ('text', 'Phone', 'fld_Phone', 0),
    ('text', 'Province Or Territory', 'fld_ProvinceResidence', 40),
    ('text', 'Postal Code', 'fld_PostCode', 0),
    ('text', 'Country', 'fld_Country', 0),
]

IDENTIFICATION = [
    ('line',),
    ('head', 'Identification and Status', 12),
    ('text', 'SIN, TTN or ITN:', 'fld_SinNum', 0),
    ('date', 'Date of Birth (yyyy/mm/dd):', 'fld_DOB'),
    ('choice', 'Language of Correspondence:', 'fld_nLanguage', ['English', 'French'], 2),
    ('text', 'Email for contact:', 'fld_TPEmail', 0),
    ('note', 'Marital Status on December 31 of tax year'),
    ('choice', '', 'fld_nMaritalStatus',
     ['1-Married', '2-Living Common Law', '3-Widowed', '4-Divorced', '5-Separated', '6-Single'], 3),
    ('check', 'fld_m_bMarritalChange', 'Check if you want to claim eligible dependant amount'),
    ('note', 'since your marital status changed during the tax year.'),
    ('check', 'fld_m_bSepLess90Days', 'Check if you separated less than 90 days with spouse'),
    ('note', 'in the tax year for the purpose of claiming spouse related'),
    ('note', 'amounts in Schedule 2 and form T1032.'),
]

PROVINCE = [
    ('head', 'Province Related Information', 12),
    ('note', 'This return is for:'),
    ('desc', 'NONRESI_RETURN_DESC', 'Other'),
    ('note', 'Your country of residence on Dec. 31 of tax year'),
    ('text', '', 'fld_iCountryPrint', 0),
    ('note', 'If you were self-employed in tax year, please enter the province'),
    ('note', 'or territory of self-employment:'),
    ('list', '', 'fld_iProvSelfEmp'),
    ('head', 'For Deceased', 12),
    ('note', 'If this return is for a deceased person, enter the'),
    ('date', 'date of death: (yyyy/mm/dd)', 'fld_DOD'),
]

SPOUSE = [
    ('head', 'Spouse Information', 12),
    ('text', "Spouse's social insurance number:", 'fld_SinNumOfSpouse', 0),
    ('text', "Spouse's first name:", 'fld_FirstNameOfSpouse', 0),
    ('date', 'Spouse date of birth (yyyy/mm/dd):', 'fld_DOBSpouse'),
    ('amount', "Spouse's net/taxable income:", 'fld_SpouseF236'),
    ('note', 'Enter UCCB amount from line 117'),
    ('amount', "of spouse's return:", 'fld_SpouseUUCB'),
    ('note', 'Enter UCCB repayment amount from'),
    ('amount', "line 213 of spouse's return:", 'fld_SpouseUCCBRepayment'),
    ('check', 'fld_bSpouseSelfEmp', 'Spouse was self-employed in the tax year'),
]

RESIDENCY = [
    ('head', 'Elections Canada', 12),
    ('choice', 'A) Are you a Canadian citizen?', 'fld_nCitizen', YNA, 3),
    ('note', 'Answer the following question only if you are a Canadian citizen.'),
    ('note', 'B) As a Canadian citizen, do you authorize the Canada Revenue Agency to give your '
     'name, address, date of'),
    ('choice', 'birth, and citizenship to Elections Canada to update the National Register of '
     'Electors?', 'fld_nElectoral', YNA, 3),
    ('note', 'Your authorization is valid until you file your next return. Your information will '
     'only be used for purposes permitted under the Canada'),
    ('note', 'Elections Act, which include sharing the information with provincial/territorial '
     'election agencies, members of Parliament, and registered'),
    ('note', 'political parties, as well as candidates at election time.'),
    ('head', 'Information about your residency status', 12),
    ('marks', 'fld_177', [
        '17700 - I was a non-resident of Canada',
        '17700 - I was a deemed non-resident of Canada',
        '17700 - I was a deemed resident of Canada because I stayed in Canada for 183 days or '
        'more in tax year',
        '17700 - I was a deemed resident of Canada for other reasons']),
    ('bold', 'If you were a deemed resident of Canada, answer the following questions:', 10),
    ('note', '1) Did you own or hold foreign property at any time in tax year with a total cost '
     'of more than'),
    ('choice', "CAD $100,000? (If answering 'Yes', complete and file form T1135.)",
     'fld_nForeignProperty', YN, 2),
    ('choice', '2) Does CRA have your current name, address, phone, and direct deposit '
     'information?', 'fld_m_iSameNameAddrAsLastYear', YN, 2),
    ('note', 'Note: You cannot change your name, address, phone and direct deposit information '
     'using NETFILE. The Canada Revenue Agency(CRA)'),
    ('note', 'will use the information they already have on record for you. To change name, '
     'please visit CRA web site or contact CRA by phone at '),
    ('note', '1-800-959-8281 prior to using NEFILE. To change your address and phone number, '
     'please visit CRA website and use the My Account'),
    ('note', 'service or contact CRA by phone at 1-800-714-7257 prior to using NETFILE. To change '
     'direct deposit information, visit CRA website'),
    ('note', 'and use the My Account service or contact CRA by phone at 1-800-959-8281 prior to '
     'using NETFILE.'),
    ('line',),
]

BLOCKS = [[MAILING, IDENTIFICATION], [PROVINCE, SPOUSE], [RESIDENCY]]

# Lines whose worksheet an amount opens.
LINE_NUMBERS = {'fld_SpouseF236': 236}
