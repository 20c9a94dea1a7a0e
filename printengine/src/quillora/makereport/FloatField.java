package quillora.makereport;

import java.io.IOException;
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
        return String.format(Locale.CANADA, "%,.2f", isEmpty() ? 0.0 : value);
    }
}
