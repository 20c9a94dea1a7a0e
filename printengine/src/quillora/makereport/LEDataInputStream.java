package quillora.makereport;

import java.io.EOFException;
import java.io.IOException;
import java.nio.charset.StandardCharsets;

/**
 * Little-endian reader over bytes already in memory, in the encoding of the return file: int32,
 * int64 and IEEE doubles low byte first, texts as an int32 byte count and UTF-8 bytes. Every read
 * is bounded by the bytes left, so a damaged length ends in an exception, never in a huge array.
 */
public final class LEDataInputStream
{
    private final byte[] data;
    private final int end;
    private int pos;

    public LEDataInputStream(byte[] data)
    {
        this(data, 0, data.length);
    }

    public LEDataInputStream(byte[] data, int offset, int length)
    {
        if (offset < 0 || length < 0 || offset + length > data.length)
            throw new IllegalArgumentException("range outside the data");
        this.data = data;
        this.pos = offset;
        this.end = offset + length;
    }

    public int position()
    {
        return pos;
    }

    public int remaining()
    {
        return end - pos;
    }

    public boolean atEnd()
    {
        return pos >= end;
    }

    private void need(int n) throws EOFException
    {
        if (n < 0 || n > end - pos)
            throw new EOFException("read past the end of the record");
    }

    public byte readByte() throws IOException
    {
        need(1);
        return data[pos++];
    }

    public int readInt() throws IOException
    {
        need(4);
        int v = (data[pos] & 0xff) | (data[pos + 1] & 0xff) << 8 | (data[pos + 2] & 0xff) << 16
            | (data[pos + 3] & 0xff) << 24;
        pos += 4;
        return v;
    }

    public long readLong() throws IOException
    {
        need(8);
        long v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | (data[pos + i] & 0xff);
        pos += 8;
        return v;
    }

    public double readDouble() throws IOException
    {
        return Double.longBitsToDouble(readLong());
    }

    public byte[] readBytes(int n) throws IOException
    {
        need(n);
        byte[] out = new byte[n];
        System.arraycopy(data, pos, out, 0, n);
        pos += n;
        return out;
    }

    public void skip(int n) throws IOException
    {
        need(n);
        pos += n;
    }

    /** An int32 byte count and that many bytes; a negative count or one above max is damage. */
    public byte[] readFrame(int max) throws IOException
    {
        int n = readInt();
        if (n < 0 || n > max)
            throw new IOException("damaged record length " + n);
        return readBytes(n);
    }

    /** A text: int32 byte count and UTF-8 bytes, at most 64 KiB as the program writes them. */
    public String readString() throws IOException
    {
        return new String(readFrame(64 * 1024), StandardCharsets.UTF_8);
    }
}
