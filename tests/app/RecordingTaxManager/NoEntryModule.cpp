// A library that loads but exports no "GetTaxManager": the loader must unload it quietly.
extern "C" int NotATaxManager()
{
    return 0;
}
