package quillora.makereport;

import com.itextpdf.text.Document;
import com.itextpdf.text.Element;
import com.itextpdf.text.Font;
import com.itextpdf.text.Rectangle;
import com.itextpdf.text.pdf.ColumnText;
import com.itextpdf.text.pdf.PdfPageEventHelper;
import com.itextpdf.text.pdf.PdfWriter;

/**
 * The line at the top of every page of a form, and the page number at its foot. The text is the
 * one of the form on the page when the page ends, so the report sets it after starting the form's
 * first page.
 */
public final class PageHeader extends PdfPageEventHelper
{
    private final boolean headerLine;
    private final Font font;
    private String text = "";

    public PageHeader(boolean headerLine, Font font)
    {
        this.headerLine = headerLine;
        this.font = font;
    }

    public void setText(String text)
    {
        this.text = text == null ? "" : text;
    }

    @Override
    public void onEndPage(PdfWriter writer, Document document)
    {
        Rectangle page = document.getPageSize();
        if (headerLine && !text.isEmpty()) {
            ColumnText.showTextAligned(writer.getDirectContent(), Element.ALIGN_LEFT,
                PdfText.phrase(text, font), document.left(), page.getTop() - 28, 0);
        }
        ColumnText.showTextAligned(writer.getDirectContent(), Element.ALIGN_RIGHT,
            PdfText.phrase("Page " + writer.getPageNumber(), font), document.right(),
            page.getBottom() + 18, 0);
    }
}
