"""The Nunavut T1 identification page: the common sections with the organ and tissue donor
registry consent after the foreign property section."""

from pagegen.rows import Caption, Heading, Radios

from pages._identification import YNA, variant_blocks

LAYOUT = 'caption_blocks'

# The printed T1 has one caption a field: the donor question shared with Ontario prints as the
# Ontario page words it.
PRINTED = False

ORGAN_DONOR = [
    Heading('Consent to share contact information - Organ and tissue donor registry'),
    Caption('I authorize the CRA to provide my name, mailing address, and email address to the '
            'territory of Nunavut so that Nunavut may contact or send information to me about '
            'organ and tissue donation in order to maintain the organ and tissue donor registry.',
            name='OrganDon_Desc'),
    Radios('fld_nOrganDonor', YNA),
]

BLOCKS = variant_blocks(after_foreign_property=[ORGAN_DONOR])
