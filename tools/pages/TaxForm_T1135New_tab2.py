"""T1135 page 2: Part A (the simplified reporting method), the certification, the preparer and
the last online filing."""

from pagegen.rows import Amount, Caption, Check, Date, Heading, Rule, Text

LAYOUT = 'caption_columns'
OUTPUT = 'sharedforms/pages'

PART_A = [
    Rule(),
    Heading('Part A - Simplified reporting method'),
    Caption('Total cost under $250,000 in the year: tick each type of property held.'),
    Check('fld_bFundsAbroad', 'Funds held outside Canada'),
    Check('fld_bNonResidentShares',
          'Shares of non-resident corporations (other than foreign affiliates)'),
    Check('fld_bNonResidentDebt', 'Indebtedness owed by non-residents'),
    Check('fld_bNonResidentTrust', 'Interests in non-resident trusts'),
    Check('fld_bRealPropertyAbroad',
          'Real property outside Canada (not for personal use or an active business)'),
    Check('fld_bOtherPropertyAbroad', 'Other property outside Canada'),
    Check('fld_bDealerHeldProperty',
          'Property held with a Canadian registered securities dealer or trust company'),
    Caption('Country codes of the top three countries by maximum cost:'),
    Text('fld_Country1', 'Country code 1:', max_length=3),
    Text('fld_Country2', 'Country code 2:', max_length=3),
    Text('fld_Country3', 'Country code 3:', max_length=3),
    Caption('Of all specified foreign property:'),
    Amount('fld_PartAIncome', 'Income:'),
    Amount('fld_PartAGain', 'Gain (loss) on disposition:'),
]

CERTIFICATION = [
    Heading('Certification'),
    Text('fld_CertPosition', 'Position or title:', max_length=60),
    Text('fld_CertPhone', 'Telephone number:', max_length=20),
    Date('fld_CertDate', 'Date (yyyy/mm/dd):'),
]

PREPARER = [
    Heading('Preparer'),
    Text('fld_PreparerName', 'Name:', max_length=80),
    Text('fld_PreparerAddress', 'Address:', max_length=200),
    Text('fld_PreparerPostalCode', 'Postal code:', max_length=10),
    Text('fld_PreparerPhone', 'Telephone number:', max_length=20),
]

FILING = [
    Heading('Online filing'),
    Caption('', name='lblFilingStatus'),
    Text('fld_FilingTime', 'Filed at:', enabled=False),
    Text('fld_Confirmation', 'Confirmation:', enabled=False),
    Rule(),
]

BLOCKS = [[PART_A], [CERTIFICATION], [PREPARER], [FILING]]
