package quillora.makereport;

import java.io.IOException;

/** A date stored as the number yyyymmdd; 0 is no date. */
public class DateField extends Field
{
    private int packed;

    public DateField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public DateField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    protected void readValue(LEDataInputStream in) throws IOException
    {
        packed = in.readInt();
    }

    public int getYear()
    {
        return packed / 10000;
    }

    public int getMonth()
    {
        return (packed / 100) % 100;
    }

    public int getDay()
    {
        return packed % 100;
    }

    @Override
    public boolean isEmpty()
    {
        return packed == 0;
    }

    @Override
    public String getText()
    {
        if (packed == 0)
            return "";
        return String.format("%04d-%02d-%02d", getYear(), getMonth(), getDay());
    }
}
