// Qt's offscreen platform keeps a few objects until the process ends; the leak checker is told
// so by every fuzz program that opens an application object.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n";
}
