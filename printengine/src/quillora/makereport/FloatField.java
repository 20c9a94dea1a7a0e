package quillora.makereport;

import java.io.IOException;
import java.math.BigDecimal;
import java.math.RoundingMode;
import java.util.Locale;

/** An amount in dollars; below 0.009 in size it is zero. */
public class FloatField extends Field
{
    private double value;

    public FloatField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public FloatField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    protected void readValue(LEDataInputStream in) throws IOException
    {
        double v = in.readDouble();
        value = Double.isFinite(v) ? v : 0.0;
    }

    public double getValue()
    {
        return value;
    }

    @Override
    public boolean isEmpty()
    {
        return Math.abs(value) < 0.009;
    }

    @Override
    public String getText()
    {
        return String.format(Locale.CANADA, "%,.2f", toCents(isEmpty() ? 0.0 : value));
    }

    /**
     * The amount to the cent as the program shows it: first taken as the short decimal it stands
     * for (15 significant digits, 6 to 9 places), so 10809.755 held as 10809.75499... is
     * 10809.755, then halves away from zero.
     */
    static BigDecimal toCents(double amount)
    {
        int places = 9;
        for (double limit = 1e6; Math.abs(amount) >= limit && places > 6; limit *= 10)
            --places;
        return new BigDecimal(amount)
            .setScale(places, RoundingMode.HALF_EVEN)
            .setScale(2, RoundingMode.HALF_UP);
    }
}
