package quillora.makereport;

import java.io.IOException;

/** A return file the engine cannot take, with the answer code the program gets for it. */
public class ReturnFileException extends IOException
{
    /** The file is missing or cannot be read. */
    public static final int UNREADABLE = 1;
    /** The file is damaged or no return file at all. */
    public static final int DAMAGED = 2;
    /** A later edition of the program wrote the file. */
    public static final int NEWER_VERSION = 3;

    private final int code;

    public ReturnFileException(int code, String message)
    {
        super(message);
        this.code = code;
    }

    public int getCode()
    {
        return code;
    }
}
