"""The internet business activities of the business, fishing and farming statements' first
page."""

from pagegen.rows import Amount, Caption, Heading, Text


def internet_activities(heading_points=12, ask_addresses=True):
    """The count of websites, up to five addresses and the share of income they bring."""
    rows = [
        Heading('Internet business activities', heading_points),
        Amount('fld_websites', 'How many Internet webpages and websites does your business earn '
               'income from?'),
    ]
    if ask_addresses:
        rows.append(Caption('Provide the main webpage or site address(es) (also known as URL '
                            'address(es)):'))
    return rows + [Text('fld_http_%d' % n, 'http://') for n in range(1, 6)] + [
        Amount('fld_webincome_percent', 'Percentage of your gross income generated from the '
               'webpages and websites (%)'),
    ]
