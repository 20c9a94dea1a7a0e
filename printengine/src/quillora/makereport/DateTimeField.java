package quillora.makereport;

import java.io.IOException;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;

/** A moment stored as milliseconds since 1970 (UTC); 0 is none. */
public class DateTimeField extends Field
{
    private long millis;

    public DateTimeField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public DateTimeField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    protected void readValue(LEDataInputStream in) throws IOException
    {
        millis = in.readLong();
    }

    public long getValue()
    {
        return millis;
    }

    @Override
    public boolean isEmpty()
    {
        return millis == 0;
    }

    @Override
    public String getText()
    {
        if (millis == 0)
            return "";
        return DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm 'UTC'")
            .format(Instant.ofEpochMilli(millis).atOffset(ZoneOffset.UTC));
    }
}
