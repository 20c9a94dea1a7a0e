"""The T5013 slip page: the partnership, its name first as the tree names the slip by it, the
claimed percentage and the boxes. Some boxes are shown under their present numbers while their
keys keep the old ones. The boxes the slip has no room for go on forms of their own, which the
notes at the foot name with the menu that adds them."""

from pagegen.rows import Amount, Caption, Combo, Free, Text
from pages._slips import WIDTHS, box, check, end, field, off_the_return, text_box, top

LAYOUT = 'cell_grid'

# The main window's Forms menu and its action that adds a form.
ADD_FORM_MENU = "'Forms | Add a Tax Form ...'"


# The page fills the sentence with the slip's name, or hides it.
PLACE_NOT_GIVEN = ("The slip does not say where the partnership's permanent establishment is: "
                   "choose its province or territory, or \"Outside Canada\".")

# What each choice does, said beside the place at all times, so that it moves nothing.
PLACE_CHOICES = ("\"Outside Canada\": the permanent establishment is in no province or territory; "
                 "the business income stays on line 12200, where the federal surtax takes the "
                 "place of a province's tax. A slip ticked as from a foreign country has its box "
                 "146 taken as foreign income, which a non-resident's return leaves off for "
                 "Schedule A; its business income goes by the place chosen here.")


def note(name, text):
    return Free(((1, 3, Caption(text, name=name, wrap=True)),))

ROWS = top('Statement of Partnership Income') + [
    check('box_m_isForeignSlip', 'This tax slip is from foreign country.'),
    field('Partnership Name', Text('box_name')),
    field('Partnership ID', Text('box_partnershipID', max_length=20)),
    field('Tax Shelter ID', Text('box_taxshelterID', max_length=20)),
    field('GST/HST Account (Optional)', Text('box_GSTNumber', max_length=20)),
    field('Industry Code (Optional)', Text('box_IndustryCode', max_length=20)),
    field('Address (Optional in most cases)', Text('box_Address')),
    field('Claim (not ownership)(%)', Amount('box_percent')),
    field("Province or territory of the partnership's permanent establishment",
          Combo('box_placeOfBusiness', outside_canada=True)),
    note('lblPlaceChoices', PLACE_CHOICES),
    None,
    box('30', 'Total Cap. gain (loss)'),
    box('101', 'Limited partnership farming income (loss)'),
    box('103', 'Limited partnership fishing income (loss)'),
    box('104', 'Limited partnership business income (loss)'),
    box('107', "Limited partner's rental income (loss)", 'box_23'),
    box('108', "Limited partner's loss available for carryforward"),
    box('109', 'Previous loss carryforward eligible in the current year'),
    box('113', 'Return of Capital'),
    box('114', 'Other income'),
    box('128', 'Interest from Canadian sources', 'box_50'),
    box('129', 'Actual amount of non-eligible dividends', 'box_51'),
    box('130', 'Taxable amount of non-eligible dividends', 'box_51_1'),
    box('131', 'Dividend tax credit for non-eligible dividends', 'box_51_2'),
    box('132', 'Actual amount of eligible dividends', 'box_52'),
    box('133', 'Taxable amount of eligible dividends', 'box_52_1'),
    box('134', 'Dividend tax credit for eligible dividends', 'box_52_2'),
    box('135', 'Foreign dividend and interest income', 'box_55'),
    box('137', 'Business investment loss', 'box_56'),
    box('145', 'Dividend rental arrangement compensation payments', 'box_57'),
    box('146', 'Other investment income'),
    box('151', 'Capital gains (losses)', 'box_70'),
    box('168', 'Income tax deducted'),
    box('171', 'Foreign tax paid on non-business income'),
    box('119', 'Foreign business income'),
    box('172', 'Foreign tax paid on business income'),
    text_box(None, 'Country of the foreign tax', 'box_foreign_country', max_length=40),
    box('209', 'Part XII.2 tax credit'),
    box('210', 'Carrying charges'),
    box('236', 'Journalism labour tax credit'),
    None,
    note('lblBoxes110To117', 'Please add a form T5013 if you have an amount in box from 110 to '
         '112, and 117 by menu %s.' % ADD_FORM_MENU),
    note('lblBoxes116To127', 'Please add a form T5013 if you have an amount in box from 116 to '
         '127 by menu %s.' % ADD_FORM_MENU),
    note('lblBoxes190To200', 'You may need to add form T1229 if you have an amount in box from '
         '190 to 200 by menu %s.' % ADD_FORM_MENU),
    # Below the boxes: the sentences a calculation shows move none of them. The first is shown
    # while the slip reports business income and names no place for it.
    Free(((1, 3, Caption(PLACE_NOT_GIVEN, name='lblPlaceNotGiven', wrap=True, note=True)),)),
    off_the_return(),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]
