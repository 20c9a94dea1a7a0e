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

    /** 0, or -1: a choice not answered yet. */
    @Override
    public boolean isEmpty()
    {
        return value == 0 || value == -1;
    }

    @Override
    public String getText()
    {
        return Integer.toString(value);
    }
}
