package quillora.makereport;

/** How a field is named on the printed form. */
public final class LineLabel
{
    private LineLabel()
    {
    }

    /** False for the fields that hold a password in any form: they are never printed. */
    public static boolean isPrintable(Field field)
    {
        return !field.getKey().toLowerCase(java.util.Locale.ROOT).contains("password")
            && !field.isEmpty();
    }

    /**
     * Whether the field holds a social insurance number ("fld_SinNum", "fld_SIN",
     * "SinNumOfSpouse", "fld_SpouseSIN", "fld_t1139_sin"): printed masked like the one of the
     * identification, or the masking there would be for nothing.
     */
    public static boolean isSin(Field field)
    {
        if (!(field instanceof StringField))
            return false;
        for (String part : field.getKey().split("_")) {
            if (part.equalsIgnoreCase("sin") || part.startsWith("SinNum") || part.endsWith("SIN"))
                return true;
        }
        return false;
    }
}
