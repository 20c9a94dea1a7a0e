package quillora.makereport;

import java.io.IOException;

public class IntField extends Field
{
    private int value;

    public IntField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public IntField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    protected void readValue(LEDataInputStream in) throws IOException
    {
        value = in.readInt();
    }

    public int getValue()
    {
        return value;
    }

    @Override
    public boolean isEmpty()
    {
        return value == 0;
    }

    @Override
    public String getText()
    {
        return Integer.toString(value);
    }
}
