package quillora.makereport;

import com.itextpdf.text.BadElementException;
import com.itextpdf.text.Image;
import com.itextpdf.text.pdf.BarcodePDF417;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The return's 2D barcode data as PDF417 symbols, in byte mode. */
public final class BarcodeSymbols
{
    /** Well inside what one symbol holds in byte mode at the error level chosen for it. */
    public static final int MAX_SYMBOL_BYTES = 900;

    /** Width of a module in points: small enough to leave room on the page, large enough to scan. */
    private static final float MODULE_WIDTH = 0.85f;

    /** Height of a row in modules, as iText draws PDF417 by default. */
    private static final float ROW_HEIGHT = 3f;

    private BarcodeSymbols()
    {
    }

    /** The data cut into pieces of at most MAX_SYMBOL_BYTES, in order. */
    public static List<byte[]> split(byte[] data)
    {
        List<byte[]> pieces = new ArrayList<>();
        for (int start = 0; start < data.length; start += MAX_SYMBOL_BYTES) {
            int end = Math.min(data.length, start + MAX_SYMBOL_BYTES);
            pieces.add(Arrays.copyOfRange(data, start, end));
        }
        return pieces;
    }

    /** One image per piece of the data, each at most maxWidth points wide. */
    public static List<Image> images(byte[] data, float maxWidth) throws BadElementException
    {
        List<Image> images = new ArrayList<>();
        for (byte[] piece : split(data)) {
            BarcodePDF417 symbol = new BarcodePDF417();
            symbol.setOptions(BarcodePDF417.PDF417_FORCE_BINARY);
            symbol.setText(piece);
            Image image = symbol.getImage();
            float columns = image.getWidth();
            float rows = image.getHeight();
            float module = Math.min(MODULE_WIDTH, maxWidth / columns);
            image.scaleAbsolute(columns * module, rows * ROW_HEIGHT * module);
            images.add(image);
        }
        return images;
    }
}
