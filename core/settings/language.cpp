/*
 * Turns a tab-separated language file into a table of numbered texts and answers lookups from it,
 * laying number marks, currency and the user's own words over the stored text. A load runs in a
 * fixed order: SetLanguage fills in placeholders, readLine stores each line and resolves "*<"
 * marks from the texts read so far, the user's names are read, the year word is taken, and
 * expandReferences resolves "#(" marks last. Damage in a line is thrown up to readFile, which
 * notes the line number and goes on. The built-in start-up texts live in an array of their own, so
 * they work without a load.
 */
#include "core/settings/language.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/settings/benamningar.h"
#include "core/numbers/num_value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kr7 {

namespace {

// A text whose "#(" reference leads back to itself would grow without end: one entry is expanded at
// most this many times, and not beyond the length of a text line.
constexpr int MaxExpansions = 100;
constexpr int MaxExpandedLength = 32767;

// A damaged line (or reference): the line is skipped, the rest of the file is read.
struct DamagedLine {};

// The number before the first tab of a line: a whole number, blanks around it allowed, a fraction
// rounded to the nearest (halves to even). Anything else is damage.
double lineNumber(const QString& part)
{
    const QString t = part.trimmed();
    // Nearly every line starts with plain digits, whose value is read here: the general reading of a
    // number below costs a start more than the rest of the line's reading.
    if (!t.isEmpty() && t.size() <= 9) {
        // Nine digits give at most 999999999, which an int holds, so the sum cannot overflow; a
        // longer run of digits goes to the general reading.
        int value = 0;
        bool digits = true;
        for (const QChar c : t) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                digits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return value;
    }
    // Signs, fractions and long numbers come here: "-1" gives -1, "2.5" gives 2 and "3.5" gives 4.
    // An empty part fails the conversion and so counts as damage.
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw DamagedLine{};
    return std::nearbyint(v);
}

// A text number taken from a reference mark: the leading number, which must name an entry.
int referenceNumber(const QString& digits)
{
    double v = 0;
    try {
        v = std::nearbyint(Val(digits));
    } catch (const RuntimeError&) {
        // Turned into DamagedLine so that callers handle one kind of failure for a bad reference.
        throw DamagedLine{};
    }
    // Checked before the cast and before any use as an index, because entry() does not test its
    // argument. Unlike a line number, 0 is accepted here.
    if (v < Language::FirstText || v > Language::LastText)
        throw DamagedLine{};
    return static_cast<int>(v);
}

QString firstUpperRestLower(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

// Lines end at a carriage return or a carriage return with a line feed; a line feed alone does not
// end a line.
QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\r'));
    // The first piece follows no carriage return, so a line feed at its start stays. "a\r\nb\r\n"
    // splits into "a", "\nb" and "\n", and this loop leaves "a", "b" and an empty piece.
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('\n')))
            lines[i].remove(0, 1);
    }
    // The line end that closes the file leaves one empty piece, which is no line. Empty lines
    // further up must stay, since readFile counts lines by their position in this list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One start-up text in three languages, held as pointers to literals that live for the whole run.
struct StartText {
    const char16_t* sv;
    const char16_t* et;
    const char16_t* en;
};

// The built-in start-up texts 0..52 (Swedish / Estonian / English).
constexpr StartText StartTexts[] = {
    {u"\\Svenska.cod", u"\\Eesti.cod", u"\\English.cod"},
    {u"Ingen strängdata!", u"Ei ole tekstiandmeid!", u"No string data!"},
    {u"Kan inte hitta filen ", u"Ei leia faili", u"Can't find the file "},
    {u" som innehåller textsträngarna för KR7", u" mis sisaldab KR7 tekstistringe",
     u" that's include the textstrings for KR7"},
    {u"Välj installationsspråk", u"Vali installeerimiskeel", u"Select setup language"},
    {u"Ok", u"Ok", u"Ok"},
    {u"Avbryt", u"Katkesta", u"Cancel"},
    {u"Välj bibliotek där filer med språkinformationen finns för KR7 (*.cod)",
     u"Vali teek, kus on KR7 failid keeleinfoga (*.cod)",
     u"Select library where files with language information for KR7 is located (*.cod)"},
    {u"Ändra", u"Muuda", u"Change"},
    {u"Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*", u"Keelefailid (*.cod)|*.cod|Kõik failid (*.*)|*.*",
     u"Language files (*.cod)|*.cod|All files (*.*)|*.*"},
    {u"Välkommen till KR7", u"Tere tulemast KR7 kasutajaks", u"Welcome to KR7"},
    {u"Detta är inte den senaste arean för programmet! Vill du att den blir standardplatsen för KR7?",
     u"See ei ole programmi viimane pind! Kas soovid seda KR7 standardkohaks?\u201D",
     u"This is not the resent directory! Do You whant this to be the standard dir for kr7?"},
    {u"Nytt Program bibliotek", u"Uus programm teek", u"New Program dir"},
    {u"Välj bibliotek där filer finns ", u"Vali teek, kus on failid ", u"Select library where files is located "},
    {u"Använd detta som standard plats", u"Kasuta seda standardkohana", u"Use this as the default directory"},
    {u"Avsluta programmet", u"Sule programm", u"End program"},
    {u"Standard plats för filer", u"Failide standardkoht", u"Defalut place for files"},
    {u"saknad fil för", u".. puuduv fail", u"Missing file for"},
    {u"Alla filer (*.*)|*.*", u"Kõik failid (*.*)|*.*", u"All files (*.*)|*.*"},
    {u"Lista på filer ", u"Failide nimestik ", u"Listed files "},
    {u"Hoppa över sökningen. Kör KR7 utan denna fil.", u"Jäta otsing vahele. Käita KR7 ilma selle failita.",
     u"Skip this search. Run KR7 without the file."},
    {u"Beskrivning", u"Kirjeldus", u"Descript"},
    {u"Klimat filer (*.clm)|*.clm|Gamla klimat filer (*.klm)|*.klm|Alla filer (*.*)|*.*",
     u"Kliimafailid (*.clm)|*.clm|Vanad kliimafailid (*.klm)|*.klm|Kõik failid (*.*)|*.*",
     u"Climate files (*.clm)|*.clm|Old climate files (*.klm)|*.klm|All files (*.*)|*.*"},
    {u"Klimat fil", u"Kliimafail", u"Climate files"},
    {u"Klimat fil nr ", u"Kliimafail nr", u"Climate file number "},
    {u"Tom referens till text!", u"Tühi tekstiviide!", u"Empty reference for text!"},
    {u"Textreferens", u"Tekstiviide", u"Text reference"},
    {u"Denna dator är inställt på samma tecken för decimaltecken för tusentalsavskiljare! "
     u"KR7 fungerar ej med denna inställning. Vill du ändra inställningen?",
     u"Selles arvutis eristatakse sama märgiga kümnendikke ja tuhandeid! KR7 ei toimi sellise seadistusega.",
     u"This system is set with same sign for decimalsign and for thousand number sign! "
     u"KR7 dont work with this setting. Do you want to change?"},
    {u"Teckeninställning", u"Märkide seadistus", u"Sign settings"},
    {u"Vill du starta KR7 i bibliotek", u"Kas tahad käivitada KR7 teegis", u"Do you want to start KR7 at the location"},
    {u"Nej (Ändra det)", u"Ei (Muuda)", u"No (Change it)"},
    {u"Ja", u"Ja", u"Ok"},
    {u"Bas bibliotek för KR7", u"KR7 baasteek", u"Root dir for KR7"},
    {u"Ändra till standard bibliotek", u"Muuda standardteegiks", u"Change to standard directory"},
    {u"Sök bibliotek", u"Otsi teeki", u"Browse"},
    {u"Detta ska vara standard biblioteket för KR7", u"See saab KR7 standardteegiks",
     u"Make this the default place for KR7"},
    {u"Ok", u"Ok", u"Ok"},
    {u"Avsluta KR7", u"Sule KR7", u"End KR7"},
    {u"Enhet", u"Ühik", u"Drive"},
    {u"Bibliotek", u"Teek", u"Dir"},
    {u"Felaktigt bibliotek!", u"Vale teek!", u"Not a correct directory!"},
    {u"Det är osäkert var rätt program information är lagrad",
     u"Ei ole kindel, kuhu õige programmiinfo on salvestatud\u201D",
     u"There is some uncertainty about where the right program info is stored"},
    {u"Välj!", u"Vali", u"Selelect!"},
    {u"Använd standard Ini fil som finns på mapp", u"Kasuta kaustas olevat standard Ini faili",
     u"Use the standard Ini file stored in"},
    {u"med datum", u"kuupäevaga", u"of date"},
    {u"Använd Ini fil som finns på mapp", u"Kasuta kaustas olevat Ini faili", u"Use Ini file stored in"},
    {u"Program version", u"Programmiversioon", u"Programversion"},
    {u"Använd Ini fil som finns på mapp", u"Kasuta kaustas olevat Ini faili", u"Use Ini file stored in"},
    {u"Och använd denna som standard", u"Ja kasuta seda standardina", u"And set this as standard"},
    {u"Fråga ej detta mer", u"Ära seda enam küsi", u"Dont Ask this anymore"},
    {u"Felaktig inifil. Vill du återskapa en ny inifil?", u"Vale inifail Kas tahad taasluua uut inifaili?\u201D",
     u"Corrupt inifile. Do you whant to recreate it?"},
    {u"Error vid läsning av inifil", u"Viga inifaili lugemisel", u"Error in reading inifile"},
    {u"Senaste simulering", u"Viimane simulatsioon", u"Precent simulation"},
};
// SetInitLanguage runs over a fixed 0..52 and MissingLanguageFileMessage takes rows 2 and 3 by
// position, so a row put in or taken out would shift the texts; a changed count stops the build.
static_assert(std::size(StartTexts) == 53, "start-up texts 0..52");

}  // namespace

LanguageEnvironment::LanguageEnvironment() = default;
// Defined here because the header only declares BenämningarClass, and unique_ptr needs the
// complete type to delete it.
LanguageEnvironment::~LanguageEnvironment() = default;

// The first call creates the object, even if the caller only wants to ask it something, which is
// why lookups test hasBenämningar() first.
BenämningarClass& LanguageEnvironment::Benämningar()
{
    if (!benamningar_)
        benamningar_ = std::make_unique<BenämningarClass>();
    return *benamningar_;
}

// Members are initialised in the order of their declaration, so ownEnvironment_ must stay declared
// before env_, which takes its pointer.
Language::Language() : ownEnvironment_(std::make_unique<LanguageEnvironment>()), env_(ownEnvironment_.get())
{
    // 9999 - (-1) + 1 = 10001 empty texts: each number from -1 to 9999 has a slot, and entry(n)
    // finds it at index n + 1.
    texts_.resize(LastText - FirstText + 1);
}

// The environment is borrowed and must outlive this object; ownEnvironment_ stays null.
Language::Language(LanguageEnvironment& environment) : env_(&environment)
{
    texts_.resize(LastText - FirstText + 1);
}

Language::~Language() = default;

QString Language::numberMark(int n) const
{
    return QStringLiteral("|%1|").arg(n);
}

QString Language::tableText(int n) const
{
    if (n < FirstText || n > LastText)
        return {};
    return entry(n);
}

// Falls back to the given text in three cases: no names object exists, its use is switched off, or
// it answers "<>", which stands for no word of the user's.
QString Language::applyUserWords(int n, const QString& text) const
{
    if (!env_->hasBenämningar() || !env_->Benämningar().UseThis)
        return text;
    const QString answer = env_->Benämningar().Benämning(n, text);
    return answer == QLatin1String("<>") ? text : answer;
}

// The first rule that fits gives the answer: number marks, text 222, the negative codes, the
// user's words, then the table. Number marks have to come first so that the codes show as numbers
// too, such as "|-5|".
QString Language::Strings(int n) const
{
    if (parent_ && parent_->NumericalPresentation() == 1)
        return numberMark(n);
    if (env_->ShowTextNumbers)
        return numberMark(n);
    // Taken straight from the table, so the user's words do not replace this text.
    if (n == 222)
        return entry(222);
    // Negative numbers are codes here, not table entries: with the currency "kr", -6 gives
    // "kr/kWh" and -7 gives "kr/". Table entry -1 is therefore not reached by this lookup;
    // tableText(-1) gives it.
    if (n < 0) {
        const QString currency = parent_ ? parent_->SCURRENCY() : QString();
        switch (n) {
        case -4: return entry(711);
        case -5: return currency;
        case -6: return currency + QStringLiteral("/kWh");
        case -7: return currency + QStringLiteral("/");
        default: return QStringLiteral("No string data!");
        }
    }
    // The upper bound protects entry(n), which is read for the call before the names object is
    // asked.
    if (n <= LastText && env_->hasBenämningar() && env_->Benämningar().UseThis) {
        const QString answer = env_->Benämningar().Benämning(n, entry(n));
        if (answer != QLatin1String("<>"))
            return answer;
    }
    // Text 9999 holds the version of the file and comes out empty here, as larger numbers do;
    // tableText still gives it.
    return n < LastText ? entry(n) : QString();
}

void Language::setStrings(int n, const QString& text)
{
    if (n < FirstText || n > LastText)
        return;
    entry(n) = text;
}

QString Language::LStrings(int n, int) const
{
    if (n < FirstStartText || n > LastStartText)
        return {};
    // SetInitLanguage fills 0 to 52 only. The other numbers in range have a slot with an empty
    // text, which is then what the user's words are asked about.
    return applyUserWords(n, startTexts_[static_cast<std::size_t>(n - FirstStartText)]);
}

// The old texts are replaced before the file is looked for, so a return of 0 leaves placeholders
// in the table and an empty LoadedFile().
int Language::SetLanguage(QString& fileName)
{
    // A number the file lacks then shows as "<12>" and not as a text of the language before. Entry
    // -1 and those above 8000 keep what they held.
    for (int n = 0; n <= 8000; ++n)
        entry(n) = QStringLiteral("<%1>").arg(n);
    damagedLines_.clear();
    loadedFile_.clear();
    damagedNamesFile_.clear();

    // Without a parent the folder is empty, which QDir takes as the current directory.
    const QString folder = parent_ ? parent_->LanguageFolder() : QString();
    const QDir dir(folder);
    // Language file names are matched without regard to letter case.
    auto existing = [&dir](const QString& name) -> QString {
        if (name.isEmpty())
            return {};
        // The exact name goes first, so where a folder holds two names that differ only in letter
        // case, the one asked for is read.
        if (QFileInfo(dir.filePath(name)).isFile())
            return name;
        const QStringList all = dir.entryList(QDir::Files);
        for (const QString& candidate : all) {
            if (candidate.compare(name, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        return {};
    };
    QString actual = existing(fileName);
    // Only this fall-back changes fileName. A file matched in another letter case is opened under
    // its own name while the caller's spelling stays, and a folder without *.cod files leaves
    // fileName empty.
    if (actual.isEmpty()) {
        const QStringList cods = dir.entryList({QStringLiteral("*.cod")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        fileName = cods.isEmpty() ? QString() : cods.first();
        actual = fileName;
    }
    if (actual.isEmpty())
        return 0;
    QFile file(dir.filePath(actual));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    file.close();
    loadedFile_ = file.fileName();
    // An empty file counts as read: the placeholders stay, and the year word and the user's names
    // are not touched.
    if (bytes.isEmpty()) {
        NrOfStrings = 0;
        return 2;
    }
    readFile(bytes);

    // The user's words follow the new texts. A damaged names file keeps the lines read before the
    // damage and must not cost the year word and the text references below.
    try {
        // Creates the names object if there is none, so hasBenämningar() is true from the first
        // load of a file with content. The table it is handed still has its "#(" marks in place.
        env_->Benämningar().SetData(*this);
    } catch (const RuntimeError&) {
        damagedNamesFile_ = env_->Benämningar().namesFilePath();
    }

    // Both year words are copies, so a later setStrings for text 735 does not reach them.
    SYearStr = entry(YearWordText);
    env_->YearWord = SYearStr;
    expandReferences();
    return 2;
}

void Language::readFile(const QByteArray& bytes)
{
    NrOfStrings = 0;
    const QStringList lines = splitLines(fromAnsi(bytes));
    for (int i = 0; i < lines.size(); ++i) {
        // Tried line by line so that one failure costs one line. DamagedLine comes from the checks
        // on numbers and marks; a RuntimeError can come from converting the version text.
        try {
            readLine(lines[i]);
        } catch (const DamagedLine&) {
            damagedLines_.push_back(i + 1);
        } catch (const RuntimeError&) {
            damagedLines_.push_back(i + 1);
        }
    }
}

void Language::readLine(const QString& line)
{
    // A line without a tab holds no text and is passed over without being reported.
    const int tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return;
    const double number = lineNumber(line.left(tab));
    // A number below -1 is reported as damage, while 0 and numbers above 9999 are dropped
    // silently. A line numbered -1 is stored.
    if (number < FirstText)
        throw DamagedLine{};
    if (number == 0 || number > LastText)
        return;
    const int n = static_cast<int>(number);
    QString text = line.mid(tab + 1);
    // The text is the field between the first and second tab: "735\tÅr\tnote" stores "År".
    const int second = text.indexOf(QLatin1Char('\t'));
    if (second >= 0)
        text.truncate(second);
    // Checked before anything of the line is kept, so that a damaged version line changes nothing.
    const std::int32_t version = n == VersionText ? CLng(NumValueSimple(text)) : Version;

    // One reference mark per text, resolved with the texts read so far.
    const int p = text.indexOf(QLatin1String("*<"));
    const int q = text.indexOf(QLatin1String(">*"));
    // A text with only one of the two marks is stored as it stands.
    if (p >= 0 && q >= 0) {
        if (q < p)
            throw DamagedLine{};
        const bool lower = text.contains(QLatin1String("*<<"));
        const bool capital = !lower && text.contains(QLatin1String("*<>"));
        // Steps over the mark and its letter-case sign. In "Ny *<<12>*" p is 3, from is 6 and q is
        // 8, which leaves "12"; if text 12 is "Fil", the result is "Ny fil".
        const int from = (lower || capital) ? p + 3 : p + 2;
        const int m = referenceNumber(text.mid(from, q - from));
        // A text from 0 to 8000 that has not been read yet still holds its placeholder, so the
        // order of lines in the file matters for these marks.
        QString inserted = entry(m);
        if (lower)
            inserted = inserted.toLower();
        else if (capital)
            inserted = firstUpperRestLower(inserted);
        text = text.left(p) + inserted + text.mid(q + 2);
    }
    // The highest number stored, not a count: a file with only texts 5 and 700 gives 700.
    if (n > NrOfStrings)
        NrOfStrings = n;
    // Everything that can reject the line lies above, so a damaged line leaves the highest number,
    // the version and the table as they were.
    Version = version;
    entry(n) = text;
}

// Runs after the whole file is read because a "#(" mark may name a text further down. Texts change
// in place in ascending order: a mark naming a lower number brings in a text already expanded, and
// one naming a higher number may bring in further marks, which the next rounds resolve. Entries -1
// and 9999 are left out.
void Language::expandReferences()
{
    const QString crlfMark = QStringLiteral("#(CrLf)#");
    for (int n = 0; n < LastText; ++n) {
        QString& text = entry(n);
        if (text.isEmpty())
            continue;
        for (int round = 0; round < MaxExpansions; ++round) {
            if (!text.contains(QLatin1String("#(")))
                break;
            // Line-break marks share the "#(" opening and must go first, or the search below would
            // take "CrLf" for a text number.
            text.replace(crlfMark, QStringLiteral("\r\n"));
            // The position is looked for again after the line breaks are in, so that a line-break
            // mark in front of a reference does not shift it.
            const int p = text.indexOf(QLatin1String("#("));
            if (p < 0)
                break;
            // In "Se #(12)#" p is 3 and q is 7, so the number between the marks is "12".
            const int q = text.indexOf(QLatin1String(")#"), p + 2);
            if (q < 0)
                break;
            int m = 0;
            try {
                m = referenceNumber(text.mid(p + 2, q - p - 2));
            } catch (const DamagedLine&) {
                break;  // a reference to no entry stays as it stands
            }
            // Held as a value of its own, since m can be n itself and text is assigned below.
            const QString inserted = entry(m);
            // A self-reference roughly doubles the text each round. If text 5 is "a#(5)#", 14
            // rounds bring it to 16389 characters; the next would give 16389 - 5 + 16389 = 32773,
            // so it stops there.
            if (text.size() - (q + 2 - p) + inserted.size() > MaxExpandedLength)
                break;
            text = text.left(p) + inserted + text.mid(q + 2);
            if (p == 0)
                break;
        }
    }
}

void Language::Initialize(const QString& name, const QLocale& locale)
{
    DefinedLanguage = withoutCountryPart(localeLanguageName(locale));
    SetInitLanguage(name);
}

namespace {

// The column of the built-in start-up texts for a language name: 0 Swedish, 1 Estonian, 2 English;
// -1 for a name none of them speaks.
int startupColumn(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("SVENSKA"))
        return 0;
    if (upper == QLatin1String("EESTI"))
        return 1;
    if (upper == QLatin1String("ENGLISH"))
        return 2;
    return -1;
}

}  // namespace

bool Language::hasStartupTexts(const QString& name)
{
    return startupColumn(name) >= 0;
}

bool Language::SetInitLanguage(const QString& name)
{
    int column = startupColumn(name);
    if (column < 0)
        column = 2;
    for (int n = 0; n <= 52; ++n) {
        const StartText& t = StartTexts[n];
        const char16_t* text = column == 0 ? t.sv : column == 1 ? t.et : t.en;
        startTexts_[static_cast<std::size_t>(n - FirstStartText)] = QString::fromUtf16(text);
    }
    static constexpr const char16_t* YearWords[] = {u"År", u"Aasta", u"Year"};
    // Sets only this object's year word; the environment's copy changes when SetLanguage reads a
    // file.
    SYearStr = QString::fromUtf16(YearWords[column]);
    return true;
}

void Language::StartTextsFollowLanguage(const QString& name)
{
    // The base name of the file serves as language name: "svenska.cod" gives "svenska" and so the
    // Swedish texts. After a fall-back the file really read decides, not the name asked for.
    const QString read = QFileInfo(loadedFile_).completeBaseName();
    // SetInitLanguage overwrites SYearStr with a built-in word, so the word from the file is saved
    // here and put back afterwards.
    const QString year = SYearStr;
    SetInitLanguage(read.isEmpty() ? name : read);
    if (!loadedFile_.isEmpty())
        SYearStr = year;
}

// Takes its words from StartTexts directly because a failed SetLanguage has already replaced the
// table's texts with placeholders.
QString Language::MissingLanguageFileMessage(const QString& languageName, const QString& fileName)
{
    constexpr int CannotFindText = 2;
    constexpr int HoldingTextsText = 3;
    const StartText& cannotFind = StartTexts[CannotFindText];
    if (languageName.toUpper() == QLatin1String("SVENSKA"))
        return QString::fromUtf16(cannotFind.sv) + fileName + QStringLiteral(" som innehåller text strängar för KR7");
    return QString::fromUtf16(cannotFind.en) + fileName + QString::fromUtf16(StartTexts[HoldingTextsText].en);
}

QString Language::localeLanguageName(const QLocale& locale)
{
    // Answered without asking Qt for the native name, which for English can carry the country, as
    // in "American English".
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QStringLiteral("English");
    const QString native = locale.nativeLanguageName();
    if (native.isEmpty())
        return QLocale::languageToString(locale.language());
    // Some languages write their own name in small letters: "svenska" becomes "Svenska".
    return firstUpperRestLower(native);
}

QString Language::withoutCountryPart(const QString& text)
{
    // "English (US)" is cut to "English"; a text without " (" is returned whole.
    const int cut = text.indexOf(QLatin1String(" ("));
    return cut >= 0 ? text.left(cut) : text;
}

// The three known names map to lower-case file names in whatever letter case they come. Another
// name keeps its spelling, so "Eesti" gives "Eesti.cod", and SetLanguage finds the file in other
// letter case too.
QString Language::languageFileName(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("SVENSKA"))
        return QStringLiteral("svenska.cod");
    if (upper == QLatin1String("ENGLISH"))
        return QStringLiteral("english.cod");
    if (upper == QLatin1String("DEUTSCH"))
        return QStringLiteral("deutsch.cod");
    return name + QStringLiteral(".cod");
}

}  // namespace kr7
