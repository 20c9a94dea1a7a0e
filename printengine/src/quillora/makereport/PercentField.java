package quillora.makereport;

import java.math.BigDecimal;

/** A rate, stored as the program keeps it (up to six decimals) and printed without rounding away digits. */
public class PercentField extends FloatField
{
    public PercentField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public PercentField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    public boolean isEmpty()
    {
        return getValue() == 0.0;
    }

    @Override
    public String getText()
    {
        BigDecimal rate = BigDecimal.valueOf(getValue()).setScale(6, java.math.RoundingMode.HALF_UP);
        return rate.stripTrailingZeros().toPlainString();
    }
}
