// The built-in list of Swedish municipalities (kommuner) by county (län), in the order of the official
// municipality codes (Statistics Sweden, SCB: "Kommunkoder"), as the list stood in 2003-2006: Knivsta is a
// municipality of its own and Heby still belongs to Västmanland. The list holds 287 rows; Boden,
// Haparanda and Kiruna (the last three codes of Norrbotten) are not part of it.
#include "model/climate/postnr.h"

namespace kr7 {

namespace {

// One county with its municipalities. It owns nothing: the pointers lead to string literals and to
// the arrays below, which last as long as the program.
struct County {
    const char* name;
    const char* const* kommuner;
    // The bare pointer in kommuner does not carry the array's length, so the loop that reads the
    // names relies on this count. Too large a count would read past the array, too small a one
    // would drop the last names.
    int count;
};

// The arrays have plain ASCII identifiers, while the county names passed on stand in the Counties
// table. The order of the names within an array is the order in which they are added.
const char* const Stockholm[] = {
    "Upplands-Väsby", "Vallentuna", "Österåker", "Värmdö",  "Järfälla",  "Ekerö",    "Huddinge",
    "Botkyrka",       "Salem",      "Haninge",   "Tyresö",  "Upplands -Bro", "Nykvarn", "Täby",
    "Danderyd",       "Sollentuna", "Stockholm", "Södertälje", "Nacka",   "Sundbyberg", "Solna",
    "Lidingö",        "Vaxholm",    "Norrtälje", "Sigtuna", "Nynäshamn",
};
const char* const Uppsala[] = {"Håbo", "Älvkarleby", "Knivsta", "Tierp", "Uppsala", "Enköping", "Östhammar"};
const char* const Sodermanland[] = {"Vingåker", "Gnesta", "Nyköping", "Oxelösund", "Flen",
                                    "Katrineholm", "Eskilstuna", "Strängnäs", "Trosa"};
const char* const Ostergotland[] = {"Ödeshög",   "Ydre",     "Kinda",      "Boxholm",   "Åtvidaberg",
                                    "Finspång",  "Valdemarsvik", "Linköping", "Norrköping", "Söderköping",
                                    "Motala",    "Vadstena", "Mjölby"};
const char* const Jonkoping[] = {"Aneby",    "Gnosjö",  "Mullsjö", "Habo",    "Gislaved", "Vaggeryd", "Jönköping",
                                 "Nässjö",   "Värnamo", "Sävsjö",  "Vetlanda", "Eksjö",   "Tranås"};
const char* const Kronoberg[] = {"Uppvidinge", "Lessebo",  "Tingsryd", "Alvesta",
                                 "Älmhult",    "Markaryd", "Växjö",    "Ljungby"};
const char* const Kalmar[] = {"Högsby",   "Torsås", "Mörbylånga", "Hultsfred",  "Mönsterås", "Emmaboda",
                              "Kalmar",   "Nybro",  "Oskarshamn", "Västervik",  "Vimmerby",  "Borgholm"};
// A county of one municipality is still an array, so that it fits the same macro and gets the
// count 1.
const char* const Gotland[] = {"Gotland"};
const char* const Blekinge[] = {"Olofström", "Karlskrona", "Ronneby", "Karlshamn", "Sölvesborg"};
// The length comes from the initialiser, here 33 names. A name added or removed changes the count
// without any other edit.
const char* const Skane[] = {
    "Svalöv",    "Staffanstorp", "Burlöv",     "Vellinge",     "Östra Göinge", "Örkelljunga", "Bjuv",
    "Kävlinge",  "Lomma",        "Svedala",    "Skurup",       "Sjöbo",        "Hörby",       "Höör",
    "Tomelilla", "Bromölla",     "Osby",       "Perstorp",     "Klippan",      "Åstorp",      "Båstad",
    "Malmö",     "Lund",         "Landskrona", "Helsingborg",  "Höganäs",      "Eslöv",       "Ystad",
    "Trelleborg", "Kristianstad", "Simrishamn", "Ängelholm",   "Hässleholm",
};
const char* const Halland[] = {"Hylte", "Halmstad", "Laholm", "Falkenberg", "Varberg", "Kungsbacka"};
// The longest array, with 49 names. The counties before it hold 133, so its names become rows 134
// to 182 of the list.
const char* const VastraGotaland[] = {
    "Härryda",    "Partille",   "Öckerö",     "Stenungsund", "Tjörn",      "Orust",      "Sotenäs",
    "Munkedal",   "Tanum",      "Dals -Ed",   "Färgelanda",  "Ale",        "Lerum",      "Vårgårda",
    "Bollebygd",  "Grästorp",   "Essunga",    "Karlsborg",   "Gullspång",  "Tranemo",    "Bengtsfors",
    "Mellerud",   "Lilla Edet", "Mark",       "Svenljunga",  "Herrljunga", "Vara",       "Götene",
    "Tibro",      "Töreboda",   "Göteborg",   "Mölndal",     "Kungälv",    "Lysekil",    "Uddevalla",
    "Strömstad",  "Vänersborg", "Trollhättan", "Alingsås",   "Borås",      "Ulricehamn", "Åmål",
    "Mariestad",  "Lidköping",  "Skara",      "Skövde",      "Hjo",        "Tidaholm",   "Falköping",
};
const char* const Varmland[] = {"Kil",     "Eda",      "Torsby",       "Storfors",  "Hammarö", "Munkfors",
                                "Forshaga", "Grums",   "Årjäng",       "Sunne",     "Karlstad", "Kristinehamn",
                                "Filipstad", "Hagfors", "Arvika",      "Säffle"};
const char* const Orebro[] = {"Lekeberg", "Laxå",   "Hallsberg", "Degerfors", "Hällefors", "Ljusnarsberg",
                              "Örebro",   "Kumla",  "Askersund", "Karlskoga", "Nora",      "Lindesberg"};
// A name's county is decided only by the array it stands in. Moving a name to another county means
// moving its string, and both counts follow by themselves.
const char* const Vastmanland[] = {"Skinnskatteberg", "Surahammar", "Heby", "Kungsör", "Hallstahammar", "Norberg",
                                   "Västerås",        "Sala",       "Fagersta", "Köping", "Arboga"};
const char* const Dalarna[] = {"Vansbro", "Malung", "Gagnef", "Leksand",  "Rättvik",  "Orsa",    "Älvdalen", "Smedjebacken",
                               "Mora",    "Falun",  "Borlänge", "Säter",  "Hedemora", "Avesta", "Ludvika"};
const char* const Gavleborg[] = {"Ockelbo", "Hofors",    "Ovanåker", "Nordanstig", "Ljusdal",
                                 "Gävle",   "Sandviken", "Söderhamn", "Bollnäs",   "Hudiksvall"};
const char* const Vasternorrland[] = {"Ånge", "Timrå", "Härnösand", "Sundsvall", "Kramfors", "Sollefteå", "Örnsköldsvik"};
const char* const Jamtland[] = {"Ragunda", "Bräcke", "Krokom", "Strömsund", "Åre", "Berg", "Härjedalen", "Östersund"};
const char* const Vasterbotten[] = {"Nordmaling", "Bjurholm",  "Vindeln", "Robertsfors", "Norsjö",
                                    "Malå",       "Storuman",  "Sorsele", "Dorotea",     "Vännäs",
                                    "Vilhelmina", "Åsele",     "Umeå",    "Lycksele",    "Skellefteå"};
// The last 11 rows, 277 to 287.
const char* const Norrbotten[] = {"Arvidsjaur", "Arjeplog", "Jokkmokk", "Överkalix", "Kalix",  "Övertorneå",
                                  "Pajala",     "Gällivare", "Älvsbyn", "Luleå",     "Piteå"};

// Builds one table row and counts the names by dividing the array's size by that of one element:
// 26 pointers of 8 bytes are 208 bytes, and 208 / 8 = 26. The argument has to be the array itself.
// A pointer to its first element would compile too, but give the size of a pointer divided by
// itself, a count of 1.
#define KR7_COUNTY(name, list) {name, list, static_cast<int>(sizeof(list) / sizeof(list[0]))}
// The rows set the order of the counties, and an array reaches the list only through its row here.
// A new county therefore needs both an array and a row, placed where its municipalities are to
// appear.
const County Counties[] = {
    KR7_COUNTY("Stockholms Län", Stockholm),
    KR7_COUNTY("Uppsala Län", Uppsala),
    KR7_COUNTY("Södermanlands Län", Sodermanland),
    KR7_COUNTY("Östergötlands Län", Ostergotland),
    KR7_COUNTY("Jönköpings Län", Jonkoping),
    KR7_COUNTY("Kronobergs Län", Kronoberg),
    KR7_COUNTY("Kalmar Län", Kalmar),
    KR7_COUNTY("Gotlands Län", Gotland),
    KR7_COUNTY("Blekinge Län", Blekinge),
    KR7_COUNTY("Skåne Län", Skane),
    KR7_COUNTY("Hallands Län", Halland),
    KR7_COUNTY("Västra Götalands Län", VastraGotaland),
    KR7_COUNTY("Värmlands Län", Varmland),
    KR7_COUNTY("Örebro Län", Orebro),
    KR7_COUNTY("Västmanlands Län", Vastmanland),
    KR7_COUNTY("Dalarnas Län", Dalarna),
    KR7_COUNTY("Gävleborgs Län", Gavleborg),
    KR7_COUNTY("Västernorrlands Län", Vasternorrland),
    KR7_COUNTY("Jämtlands Län", Jamtland),
    KR7_COUNTY("Västerbottens Län", Vasterbotten),
    KR7_COUNTY("Norrbottens Län", Norrbotten),
};
#undef KR7_COUNTY

}  // namespace

// Passes addKommun one pair of county and municipality per name, 287 calls in all, county by
// county in the order of the table. The county name is repeated with each of its municipalities:
// the first pair is Stockholms Län with Upplands-Väsby, the last Norrbottens Län with Piteå. Both
// texts are decoded as UTF-8, so the source has to stay in that encoding, or letters such as å, ä
// and ö would come out wrong.
void PostNr_Class::fillMunicipalities()
{
    // Set to 0 ahead of the loop, so that the reset comes before the first row is added.
    askAntal_ = 0;
    for (const County& c : Counties)
        for (int i = 0; i < c.count; ++i)
            addKommun(QString::fromUtf8(c.name), QString::fromUtf8(c.kommuner[i]));
}

}  // namespace kr7
