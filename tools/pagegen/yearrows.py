"""The figures of the year rows that the selectors name, for the page texts that state them.

The rows are read from their C++ sources (fedforms/core/FederalYear<year>.cpp and
provinces/<xx>/<XX>Year<year>.cpp), so a carried tree's pages state the new year's figures."""

import functools
import os
import re

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
_TOKEN = re.compile(r'\s*(?:(\.\w+)\s*=|([{},])|([-+]?\d+(?:\.\d*)?(?:[eE][-+]?\d+)?)|(\w+))')


def _read(*parts):
    with open(os.path.join(_ROOT, *parts), encoding='utf-8') as source:
        return _code(source.read())


def _code(text):
    """The text without its comments (the rows hold no strings)."""
    return re.sub(r'//[^\n]*|/\*.*?\*/', '', text, flags=re.S)


class Row:
    """One row's initializer: named fields by their dotted path, groups as lists."""

    def __init__(self, text, name):
        text = _code(text)
        found = re.search(r'\b%s(?:\[\])?\s*=\s*\{' % name, text)
        if not found:
            raise RuntimeError('no row %s' % name)
        self._constants = {m.group(1): float(m.group(2)) for m in re.finditer(
            r'constexpr double (\w+)\s*=\s*([-+]?\d+(?:\.\d*)?)\s*;', text)}
        self._text, self._at = text, found.end()
        self.fields = self._group()

    def _group(self):
        """The brace group from the current place: a dict of the named items, a list else."""
        named, items, name = {}, [], None
        while True:
            m = _TOKEN.match(self._text, self._at)
            if not m:
                raise RuntimeError('a row initializer this reader does not know: %r'
                                   % self._text[self._at:self._at + 40])
            self._at = m.end()
            designator, mark, number, word = m.groups()
            if designator:
                name = designator[1:]
                continue
            if mark == ',':
                continue
            if mark == '}':
                return named if named else items
            value = (self._group() if mark == '{' else float(number) if number
                     else self._constants.get(word, word))
            if name:
                named[name] = value
                name = None
            else:
                items.append(value)

    def __getitem__(self, path):
        value = self.fields
        for part in path.split('.'):
            value = value[int(part)] if isinstance(value, list) else value[part]
        return value

    def __getattr__(self, name):
        if name.startswith('_') or name not in self.fields:
            raise AttributeError(name)
        return self.fields[name]

    def bracket(self, place):
        """The bracket of that place (the first is 0): its threshold, rate and tax below."""
        return array_items(self.fields['brackets'])[place]

    def threshold(self, place):
        return self.bracket(place)[0]


def array_items(group):
    """The items of a std::array's initializer, whose double braces read as one list inside
    another."""
    while len(group) == 1 and isinstance(group[0], list):
        group = group[0]
    return group


def row_figures(text):
    """(name, value) of every number of a row file: each row's by its dotted path after the
    row's name ("FederalYear2023.childBenefit.2"), then each single constant by its name."""
    code = _code(text)
    found = []
    for m in re.finditer(r'\bconstexpr\b[^;={]*?\b(\w+)(?:\[\])?\s*=\s*\{', code):
        found += _numbers(Row(code, m.group(1)).fields, m.group(1))
    found += [(m.group(1), float(m.group(2))) for m in re.finditer(
        r'constexpr double (\w+)\s*=\s*([-+]?\d+(?:\.\d*)?)\s*;', code)]
    return found


def _numbers(value, path):
    if isinstance(value, dict):
        return [item for name, part in value.items() for item in _numbers(part, path + '.' + name)]
    if isinstance(value, list):
        return [item for place, part in enumerate(value)
                for item in _numbers(part, '%s.%d' % (path, place))]
    return [(path, value)] if isinstance(value, float) else []


def _selected(selector, pattern):
    found = re.search(pattern, _read(*selector))
    if not found:
        raise RuntimeError('%s selects no row' % '/'.join(selector))
    return found.group(1)


def federal():
    year = _selected(('fedforms', 'core', 'CurrentFederalYear.cpp'),
                     r'CurrentFederalYear\s*=\s*FederalYear(\d{4})')
    return Row(_read('fedforms', 'core', 'FederalYear%s.cpp' % year), 'FederalYear' + year)


def _provincial_year(code):
    return _selected(('provinces', code.lower(), '%sYear.h' % code),
                     r'\b%sYear\s*=\s*%sYearFigures(\d{4})' % (code, code))


@functools.lru_cache(maxsize=None)
def provincial(code):
    """The province's year row (ProvincialYear)."""
    year = _provincial_year(code)
    return Row(_read('provinces', code.lower(), '%sYear%s.cpp' % (code, year)), code + 'Year' + year)


@functools.lru_cache(maxsize=None)
def provincial_part(code, name):
    """One set of the province's own figures of the year, by its type ('BCSalesTaxCredit')."""
    year = _provincial_year(code)
    return Row(_read('provinces', code.lower(), '%sYear%s.h' % (code, year)), name + year)


@functools.lru_cache(maxsize=None)
def provincial_figure(code, name):
    """One of the province's single figures of the year, by its name without the year
    ('NLLowIncomeSingleThreshold')."""
    year = _provincial_year(code)
    text = _read('provinces', code.lower(), '%sYear%s.h' % (code, year))
    found = re.search(r'constexpr double %s%s\s*=\s*([-+]?\d+(?:\.\d*)?)\s*;' % (name, year), text)
    if not found:
        raise RuntimeError('no figure %s%s' % (name, year))
    return float(found.group(1))


# The households of a set of Canada workers benefit figures, by the row's names: the single
# person's first, whose figure a caption gives last ("If not, ...").
HOUSEHOLDS = ('single', 'singleParent', 'couple', 'coupleWithDependant')


def workers_benefit(name):
    """One of the federal row's sets of workers benefit figures ('workersBenefit',
    'workersBenefitAlberta', 'workersBenefitNunavut', 'workersBenefitQuebec'): the supplement's
    figures by their names, and each household's figures under its name."""
    cwb = dict(FEDERAL[name])
    cwb.update(cwb.pop('households'))
    return cwb


def dollars(value, cents=False, grouped=True):
    """An amount as the forms write it: "$66,600", "$1,002.45" with its cents."""
    return '$' + figure(value, cents, grouped)


def percent(rate, places=None, spaced=False):
    """A rate as the forms write it: "1.63%", "11.9%"; with places "9.40%", spaced "5.5 %"."""
    number = '%g' % round(rate * 100, 4) if places is None else '%.*f' % (places, rate * 100)
    return number + (' %' if spaced else '%')


def figure(value, cents=False, grouped=True):
    """An amount without its dollar sign: "66,600", "1,002.45"."""
    text = ('{:,.2f}' if cents else '{:,.0f}').format(value)
    return text if grouped else text.replace(',', '')


FEDERAL = federal()
BENEFIT_JULY = int(FEDERAL['benefitYear.julyOf'])
BENEFIT_JUNE = int(FEDERAL['benefitYear.juneOf'])

# The federal figures the page texts state.
YMPE = FEDERAL['cpp.maximumPensionableEarnings']
CPP_EXEMPTION = FEDERAL['cpp.basicExemption']
CPP_CONTRIBUTORY = YMPE - CPP_EXEMPTION
CPP_BASE_MAXIMUM = FEDERAL['cpp.baseMaximum']
CPP_ENHANCED_MAXIMUM = FEDERAL['cpp.enhancedMaximum']
EI_MAXIMUM = FEDERAL['ei.maximum']
EI_RATE = FEDERAL['ei.rate']
CPP_RATE = FEDERAL['cpp.employeeRate']
CPP_BASE_RATE = FEDERAL['cpp.baseRate']
CPP_SELF_EMPLOYED_RATE = FEDERAL['cpp.selfEmployedRate']
EI_QUEBEC_MAXIMUM = FEDERAL['ei.quebecMaximum']
BASIC_PERSONAL_AMOUNT = FEDERAL['basicPersonalAmount']
BASIC_PERSONAL_MINIMUM = FEDERAL['basicPersonalMinimum']
# The incomes the second to fifth brackets start at.
THRESHOLDS = [FEDERAL.threshold(place) for place in range(1, 5)]
# The tax below each of those incomes.
TAXES_BELOW = [FEDERAL.bracket(place)[2] for place in range(1, 5)]
QPP_BASE_MAXIMUM = FEDERAL['cpp.quebecBaseMaximum']
EI_INSURABLE_MAXIMUM = FEDERAL['ei.maximumInsurableEarnings']
MONEY_PURCHASE_LIMIT = FEDERAL['moneyPurchaseLimit']
# The federal credits' amounts the page texts state, by the row's names.
AGE_AMOUNT = FEDERAL['ageAmount']
AGE_THRESHOLD = FEDERAL['ageThreshold']
INFIRM_CHILD_AMOUNT = FEDERAL['infirmChildAmount']
CAREGIVER_AMOUNT = FEDERAL['caregiverAmount']
CAREGIVER_INCOME_LIMIT = FEDERAL['caregiverIncomeLimit']
CAREGIVER_INCOME_FLOOR = FEDERAL['caregiverIncomeFloor']
CANADA_EMPLOYMENT_AMOUNT = FEDERAL['canadaEmploymentAmount']
ADOPTION_MAXIMUM = FEDERAL['adoptionMaximum']
DISABILITY_AMOUNT = FEDERAL['disabilityAmount']
DISABILITY_SUPPLEMENT = FEDERAL['disabilitySupplement']
CARE_THRESHOLD = FEDERAL['careThreshold']
MEDICAL_FLOOR = FEDERAL['medicalFloor']
PPIP_MAXIMUM = FEDERAL['ppip.employeeMaximum']
OAS_RECOVERY_THRESHOLD = FEDERAL['oasRecoveryThreshold']
SECOND_EARNER_EXEMPTION = FEDERAL['workersBenefitSecondEarnerExemption']
MEDICAL_SUPPLEMENT_MAXIMUM = FEDERAL['medicalSupplementMaximum']
MEDICAL_SUPPLEMENT_THRESHOLD = FEDERAL['medicalSupplementThreshold']
PENSION_SPLIT_CEILING = FEDERAL['pensionSplitDefinedBenefitCeiling']
HOME_ACCESSIBILITY_LIMIT = FEDERAL['homeAccessibilityLimit']
MINIMUM_TAX_EXEMPTION = FEDERAL['minimumTaxExemption']
