package quillora.makereport;

/** Return-file versions at which the T1 record changed. */
public final class T1ReleaseData
{
    /** From this version on the T1 record is followed by its medical-expense block. */
    public static final int s_int_t1_2019_new_version = 66048;

    /** The version this year's program writes. */
    public static final int s_int_current_version = 66092;

    private T1ReleaseData()
    {
    }
}
