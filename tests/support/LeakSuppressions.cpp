// What the leak checker is told to pass over in the test, fuzz and program builds of the
// sanitizer configurations: Qt's offscreen platform and the fonts it loads keep memory until the
// process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\nleak:libfontconfig.so\n";
}

// What was passed over is expected: the table of the suppressions used, which every program that
// passed would print at its end, is left out (LSAN_OPTIONS=print_suppressions=1 brings it back).
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
