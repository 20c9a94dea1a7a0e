"""Schedule 6 page 2, Steps 2 and 3, in its four variants: the general figures and those of
Alberta, Nunavut and Quebec. The captions state the figures of the set the fields hold, each
household's where the set tells the households apart."""

import dataclasses

from pagegen.printlines import printed_whole
from pagegen.rows import (CALCULATED, DISPLAY, Amount, Caption, Free, Heading, Rule, Total,
                          rules_beside)
from pagegen.taxyear import YEAR
from pagegen.yearrows import HOUSEHOLDS, figure, percent, workers_benefit

# Where the note shows, the refused line prints with it, 0.00; the page puts the sentence the
# form gives for it in its place.
REFUSED = 'Line 28 gives nothing where the T1 refuses line 45300.'


def rows(figures, own_set):
    """figures: the captions' amounts by name; own_set: a provincial page, whose calculated lines
    are all shown disabled and whose lines 22 and 34 carry a second display outside."""
    shown = DISPLAY if own_set else CALCULATED

    def inner(key, caption, line, code=None, state=shown):
        return Amount(key, caption, code=code, state=state, column='inner', line=line)

    def outer(key, caption, line, code=None, state=shown):
        return Amount(key, caption, code=code, state=state, line=line)

    def lesser(key, caption, line):
        if own_set:
            return Total(key, caption, code='', copy=key + '_1', marks='=>', state=shown,
                         line=line)
        return outer(key, caption, line)

    def by_household(key, line, values, plain, lead=None, lead_apart=False, code=None):
        """The line of a figure that may differ by household: the plain caption where it does
        not, else a caption for each figure the households with a spouse or a dependant take
        apart from the single person's, then "If not" for the single person's."""
        single = values[0]
        if all(value == single for value in values):
            return [inner(key, plain, line, code=code)]
        apart = {}
        for household, value in zip(HOUSEHOLDS[1:], values[1:]):
            if value != single:
                apart.setdefault(value, []).append(household)
        groups = sorted(apart.items(), key=lambda group: _ORDER[frozenset(group[1])])
        captions = [Caption('%s, enter %s.' % (_WHO[frozenset(households)], value))
                    for value, households in groups]
        if lead and lead_apart:
            captions.insert(0, Caption(lead))
        elif lead:
            captions[0] = Caption('%s %s' % (lead, captions[0].text))
        return captions + [inner(key, 'If not, enter %s.' % single, line, code=code)]

    step2 = [
        Rule(),
        Heading('Step 2 - Calculating your basic CWB'),
        Caption(figures['note2']),
        inner('fld_temp16', figures['line16'], '16'),
    ] + by_household('fld_baseamt_1', '17', figures['working_base'], 'Base amount',
                     lead='Base amount:', code='-') + [
        inner('fld_after_baseamt_1', "Line 16 minus line 17 (if negative, enter '0')", '18',
              code='='),
    ] + by_household('fld_WITB_rate1', '19', figures['phase_in'], 'Rate', lead='Rate:',
                     code='X') + [
        inner('fld_temp20', 'Multiply line 18 by line 19.', '20', code='='),
    ] + by_household('fld_temp21', '21', figures['maximum'], None) + [
        lesser('fld_temp22', 'Amount from line 20 or line 21, whichever is less', '22'),
        inner('fld_adjfamily_inc_1', 'Amount from line 15 in Step 1', '23'),
    ] + by_household('fld_baseamt_2', '24', figures['threshold'], 'Base amount',
                     lead='Base amount:', lead_apart=True, code='-') + [
        inner('fld_after_baseamt_2', "Line 23 minus line 24 (if negative, enter '0')", '25',
              code='='),
    ] + by_household('fld_WITB_rate2', '26', figures['phase_out'], 'Rate', lead='Rate:',
                     code='X') + [
        Total('fld_temp27', 'Multiply line 25 by line 26.', code='=', copy='fld_temp27_1',
              copy_code='-', marks='=>', state=shown, line='27'),
        Caption("Line 22 minus line 27 (if negative, enter '0')"),
        outer('fld_basicWITB', 'Basic CWB', '28', code='='),
        # The sentence the T1 gives where it refuses line 45300, which the page shows.
        Free(((0, 8, Caption(REFUSED, name='lblLineRefused', wrap=True, note=True)),)),
    ]
    # Only one who claims the disability supplement completes Step 3 (Yes to the disability tax
    # credit question is stored as 0, an empty field): on paper it prints whole, or not at all.
    step3 = [
        Heading('Step 3 - Calculating your CWB disability supplement',
                printed_when=('~fld_38103',)),
        Caption(figures['note3']),
        inner('fld_after_385_1', figures['line29'], '29'),
        inner('fld_baseamt_3', 'Base amount', '30', code='-'),
        inner('fld_after_baseamt_3', "Line 29 minus line 30 (if negative, enter '0')", '31',
              code='='),
    ] + by_household('fld_dis_rate1', '32', figures['dis_phase_in'], 'Rate', lead='Rate:',
                     code='X') + [
        inner('fld_after_dis_rate1', 'Multiply line 31 by line 32.', '33', code='='),
        lesser('fld_temp34', 'Amount from line 33 or %s, whichever is less'
               % figures['max_supplement'], '34'),
        inner('fld_adjfamily_inc_2', 'Amount from line 15 in Step 1', '35'),
    ] + by_household('fld_baseamt_4', '36', figures['dis_threshold'], 'Base amount',
                     lead='Base amount:', lead_apart=True, code='-') + [
        inner('fld_after_baseamt_4', "Line 35 minus line 36 (if negative, enter '0')", '37',
              code='='),
        Caption('Rate: If you had an eligible spouse and he or she also qualifies for the '
                'disability amount,'),
        inner('fld_dis_rate2', 'enter %s. Otherwise, enter %s.' % figures['dis_rates'], '38',
              code='X'),
        Total('fld_after_dis_rate2', 'Multiply line 37 by line 38.', code='=',
              copy='fld_after_dis_rate2_1', copy_code='-', marks='=>', state=shown, line='39'),
        outer('fld_dis_WITB', "Line 34 minus line 39 (if negative, enter '0')", '40', code='='),
        outer('fld_basicWITB_1', "If you completed Step 2, enter the amount from line 28. If not "
              "enter '0'.", '41', code='+', state=DISPLAY),
        Caption('Add lines 40 and 41.'),
        outer('fld_WITB', 'Enter this amount on line 45300 of your return.', '42', code='='),
        Rule(),
    ]
    return [('gridLayout', step2), ('gridLayout_2', step3)]


# Step 3's lines, each printed even when nil once the step applies.
STEP3_AMOUNTS = ('fld_after_385_1', 'fld_baseamt_3', 'fld_after_baseamt_3', 'fld_dis_rate1',
                 'fld_after_dis_rate1', 'fld_temp34', 'fld_adjfamily_inc_2', 'fld_baseamt_4',
                 'fld_after_baseamt_4', 'fld_dis_rate2', 'fld_after_dis_rate2', 'fld_dis_WITB',
                 'fld_basicWITB_1', 'fld_WITB')


def print_rows(listed):
    """Line 28 beside the rule that works it out, and Step 3 whole, its line 41 line 28's amount
    (the page's copy of it is no field of the form)."""
    whole = printed_whole(rules_beside(listed, ('fld_basicWITB',)), STEP3_AMOUNTS)
    return [dataclasses.replace(row, key='!fld_basicWITB')
            if getattr(row, 'key', None) == '!fld_basicWITB_1' else row for row in whole]


NOTE2 = ('If you had an eligible spouse, only one of you can claim the basic CWB; the one who '
         f'received the CWB advance payments for {YEAR} must claim it. If you had an eligible '
         'dependant, only one individual can claim the basic CWB for that dependant.')
NOTE3 = ('If you had an eligible spouse and one of you is eligible for the disability tax credit '
         '(DTC), that person should claim both the basic CWB and the CWB disability supplement. '
         'If you are both eligible for the DTC, only one of you can claim the basic CWB, and each '
         'of you claims the CWB disability supplement on a separate Schedule 6.')



# Who a caption's figure is for, by the households it names, and the order the form asks them.
_WHO = {
    frozenset(('singleParent', 'couple', 'coupleWithDependant')):
        'If you had an eligible spouse or an eligible dependant',
    frozenset(('couple', 'coupleWithDependant')): 'If you had an eligible spouse',
    frozenset(('singleParent', 'coupleWithDependant')): 'If you had an eligible dependant',
    frozenset(('coupleWithDependant',)): 'If you had an eligible spouse and an eligible dependant',
    frozenset(('couple',)): 'If you had an eligible spouse and no eligible dependant',
    frozenset(('singleParent',)): 'If you had an eligible dependant and no eligible spouse',
    frozenset(('singleParent', 'couple')):
        'If you had an eligible spouse or an eligible dependant, but not both',
}
_ORDER = {households: place for place, households in enumerate(_WHO)}


def amounts(name):
    """The amounts a page states of one of the year row's sets of workers benefit figures: those
    that may differ by household as a tuple in HOUSEHOLDS' order. An amount shows its cents where
    it has any, as Quebec's do."""
    cwb = workers_benefit(name)

    def dollars(value):
        return '$' + figure(value, cents=value != round(value))

    def each(figure_name, rate=False):
        return tuple(percent(cwb[household][figure_name]) if rate
                     else dollars(cwb[household][figure_name])
                     for household in HOUSEHOLDS)

    return {'working_base': each('workingIncomeBase'), 'phase_in': each('phaseInRate', True),
            'maximum': each('maximum'), 'threshold': each('threshold'),
            'phase_out': each('phaseOut', True), 'dis_phase_in': each('supplementPhaseIn', True),
            'dis_threshold': each('supplementThreshold'),
            'max_supplement': dollars(cwb['maxSupplement']),
            'dis_rates': (percent(cwb['supplementPhaseOutBothEligible']),
                          percent(cwb['supplementPhaseOut']))}


GENERAL = {'note2': NOTE2, 'note3': NOTE3, 'line16': 'Working income amount from line 6',
           'line29': 'Amount from line 5 in column 1.', **amounts('workersBenefit')}

# The provincial pages state their own set's figures.
ALBERTA = dict(GENERAL, line16='Amount from line 6 in Step 1',
               line29='Enter the amount from line 5 in column 1 of Step 1.',
               **amounts('workersBenefitAlberta'))
NUNAVUT = dict(ALBERTA, **amounts('workersBenefitNunavut'))
QUEBEC = dict(ALBERTA, **amounts('workersBenefitQuebec'))
