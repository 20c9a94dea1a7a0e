package quillora.makereport;

/** Jurisdictions by name, as the return's pages show them. */
public final class ProvinceNames
{
    // In the program's jurisdiction order: none, AB to YT, then the non-resident returns.
    private static final String[] NAMES = {"", "Alberta", "British Columbia", "Manitoba",
        "New Brunswick", "Newfoundland and Labrador", "Nova Scotia", "Northwest Territories",
        "Nunavut", "Ontario", "Prince Edward Island", "Quebec", "Saskatchewan", "Yukon",
        "Non-resident", "Non-resident (section 216)", "Non-resident (section 217)"};

    private ProvinceNames()
    {
    }

    /** The name of jurisdiction code, "" outside the table. */
    public static String of(int jurisdiction)
    {
        return jurisdiction > 0 && jurisdiction < NAMES.length ? NAMES[jurisdiction] : "";
    }
}
