// The built-in place table of the standard reference climates: 310 places in Swedish alphabetical order
// (å, ä, ö after z), numbered 1..310 in this order. Columns: name, latitude (°N), longitude (°E), county,
// regulation climate zone, station flag, and for the 11 stations their hour file and climate file.
// Coordinates: the geographic position of the town or municipal seat, decimal degrees, three decimals.
// tools/make_climate_files.py reads this table to make the hour files of the places.
#include "model/climate/sveby16_places.h"

namespace kr7 {

// Holds the constant rows from which SVEBY16_DataClass::Build fills its places and stations.
// Position is the key: index i becomes place i + 1, so Stockholm at index 210 is place 211, and
// inserting, removing or moving a row renumbers those after it. Names are UTF-8 text, and
// RemoveSwedSign turns them into the start of the hour file's name, so both Österåker rows find
// the same file. A flag of 1 makes the row a station whose climate file name must begin with its
// number: "57407 Stockholm.clm" gives 57407. With flag 0 both file columns hold "unset" and name
// no file.
const Sveby16PlaceRow Sveby16PlaceRows[] = {
    {"Abisko", 68.356f, 18.821f, "Norrbottens län", 1, 0, "unset", "unset"},  // 1
    {"Adelsö", 59.358f, 17.524f, "Stockholms län", 3, 0, "unset", "unset"},  // 2
    {"Ale", 57.916f, 12.064f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 3
    {"Alingsås", 57.930f, 12.533f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 4
    {"Alvesta", 56.899f, 14.556f, "Kronobergs län", 3, 0, "unset", "unset"},  // 5
    {"Aneby", 57.837f, 14.810f, "Jönköpings län", 3, 0, "unset", "unset"},  // 6
    {"Arboga", 59.394f, 15.839f, "Västmanlands län", 3, 0, "unset", "unset"},  // 7
    {"Arjeplog", 66.052f, 17.887f, "Norrbottens län", 1, 0, "unset", "unset"},  // 8
    {"Arvidsjaur", 65.590f, 19.180f, "Norrbottens län", 1, 0, "unset", "unset"},  // 9
    {"Arvika", 59.655f, 12.592f, "Värmlands län", 2, 0, "unset", "unset"},  // 10
    {"Askersund", 58.880f, 14.902f, "Örebro län", 3, 0, "unset", "unset"},  // 11
    {"Avesta", 60.145f, 16.168f, "Dalarnas län", 2, 0, "unset", "unset"},  // 12
    {"Bengtsfors", 59.030f, 12.226f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 13
    {"Bjurholm", 63.934f, 19.214f, "Västerbottens län", 1, 0, "unset", "unset"},  // 14
    {"Bjuv", 56.083f, 12.917f, "Skåne län", 4, 0, "unset", "unset"},  // 15
    {"Boden", 65.825f, 21.689f, "Norrbottens län", 1, 0, "unset", "unset"},  // 16
    {"Bollebygd", 57.669f, 12.572f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 17
    {"Bollnäs", 61.348f, 16.394f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 18
    {"Borgholm", 56.879f, 16.656f, "Kalmar län", 4, 0, "unset", "unset"},  // 19
    {"Borlänge", 60.486f, 15.437f, "Dalarnas län", 2, 0, "unset", "unset"},  // 20
    {"Borås", 57.721f, 12.940f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 21
    {"Botkyrka", 59.199f, 17.833f, "Stockholms län", 3, 0, "unset", "unset"},  // 22
    {"Broby", 56.254f, 14.078f, "Skåne län", 4, 0, "unset", "unset"},  // 23
    {"Bromölla", 56.074f, 14.467f, "Skåne län", 4, 0, "unset", "unset"},  // 24
    {"Bräcke", 62.750f, 15.420f, "Jämtlands län", 1, 0, "unset", "unset"},  // 25
    {"Burlöv", 55.637f, 13.083f, "Skåne län", 4, 0, "unset", "unset"},  // 26
    {"Båstad", 56.426f, 12.853f, "Skåne län", 4, 0, "unset", "unset"},  // 27
    {"Charlottenberg", 59.883f, 12.289f, "Värmlands län", 2, 0, "unset", "unset"},  // 28
    {"Danderyd", 59.400f, 18.033f, "Stockholms län", 3, 0, "unset", "unset"},  // 29
    {"Degerfors", 59.238f, 14.431f, "Örebro län", 3, 0, "unset", "unset"},  // 30
    {"Delsbo", 61.800f, 16.557f, "Dalarnas län", 2, 0, "unset", "unset"},  // 31
    {"Dorotea", 64.261f, 16.410f, "Västerbottens län", 1, 0, "unset", "unset"},  // 32
    {"Ed", 58.906f, 11.932f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 33
    {"Edsbyn", 61.377f, 15.816f, "Dalarnas län", 2, 0, "unset", "unset"},  // 34
    {"Eksjö", 57.667f, 14.972f, "Jönköpings län", 3, 0, "unset", "unset"},  // 35
    {"Emmaboda", 56.630f, 15.537f, "Kalmar län", 4, 0, "unset", "unset"},  // 36
    {"Enköping", 59.636f, 17.078f, "Uppsala län", 3, 0, "unset", "unset"},  // 37
    {"Eskilstuna", 59.370f, 16.499f, "Södermanlands län", 3, 1, "Eskilstuna 81-10 SvebySMHI.csv", "57404 Eskilstuna.clm"},  // 38
    {"Eslöv", 55.839f, 13.304f, "Skåne län", 4, 0, "unset", "unset"},  // 39
    {"Essunga", 58.187f, 12.721f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 40
    {"Fagersta", 60.004f, 15.793f, "Västmanlands län", 3, 0, "unset", "unset"},  // 41
    {"Falkenberg", 56.905f, 12.491f, "Hallands län", 4, 0, "unset", "unset"},  // 42
    {"Falköping", 58.175f, 13.551f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 43
    {"Falsterbo", 55.400f, 12.827f, "Skåne län", 4, 0, "unset", "unset"},  // 44
    {"Falun", 60.607f, 15.636f, "Dalarnas län", 2, 0, "unset", "unset"},  // 45
    {"Filipstad", 59.713f, 14.169f, "Värmlands län", 2, 0, "unset", "unset"},  // 46
    {"Films Kyrkby", 60.214f, 17.896f, "Uppsala län", 3, 0, "unset", "unset"},  // 47
    {"Finspång", 58.708f, 15.774f, "Östergötlands län", 3, 0, "unset", "unset"},  // 48
    {"Flen", 59.058f, 16.588f, "Södermanlands län", 3, 0, "unset", "unset"},  // 49
    {"Forshaga", 59.526f, 13.481f, "Värmlands län", 2, 0, "unset", "unset"},  // 50
    {"Fredrika", 64.077f, 18.396f, "Västerbottens län", 1, 0, "unset", "unset"},  // 51
    {"Färgelanda", 58.567f, 11.993f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 52
    {"Föllinge", 63.666f, 14.615f, "Jämtlands län", 1, 0, "unset", "unset"},  // 53
    {"Gagnef", 60.589f, 15.073f, "Dalarnas län", 2, 0, "unset", "unset"},  // 54
    {"Gislaved", 57.304f, 13.541f, "Jönköpings län", 3, 0, "unset", "unset"},  // 55
    {"Gnesta", 59.049f, 17.311f, "Södermanlands län", 3, 0, "unset", "unset"},  // 56
    {"Gnosjö", 57.356f, 13.736f, "Jönköpings län", 3, 0, "unset", "unset"},  // 57
    {"Grums", 59.351f, 13.110f, "Värmlands län", 2, 0, "unset", "unset"},  // 58
    {"Grästorp", 58.333f, 12.680f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 59
    {"Gäddede", 64.502f, 14.149f, "Jämtlands län", 1, 0, "unset", "unset"},  // 60
    {"Gällivare", 67.134f, 20.659f, "Norrbottens län", 1, 0, "unset", "unset"},  // 61
    {"Gävle", 60.675f, 17.142f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 62
    {"Göteborg", 57.672f, 11.958f, "Västra Götalands län", 4, 1, "Göteborg 81-10 SvebySMHI.csv", "57405 Göteborg.clm"},  // 63
    {"Götene", 58.527f, 13.494f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 64
    {"Habo", 57.907f, 14.072f, "Jönköpings län", 3, 0, "unset", "unset"},  // 65
    {"Hagfors", 60.027f, 13.695f, "Värmlands län", 2, 0, "unset", "unset"},  // 66
    {"Hallsberg", 59.066f, 15.110f, "Örebro län", 3, 0, "unset", "unset"},  // 67
    {"Hallstahammar", 59.614f, 16.228f, "Västmanlands län", 3, 0, "unset", "unset"},  // 68
    {"Halmstad", 56.674f, 12.857f, "Hallands län", 4, 0, "unset", "unset"},  // 69
    {"Hammarstrand", 63.107f, 16.345f, "Jämtlands län", 1, 0, "unset", "unset"},  // 70
    {"Hammarö", 59.325f, 13.466f, "Värmlands län", 2, 0, "unset", "unset"},  // 71
    {"Haninge", 59.168f, 18.139f, "Stockholms län", 3, 0, "unset", "unset"},  // 72
    {"Haparanda", 65.836f, 24.136f, "Norrbottens län", 1, 0, "unset", "unset"},  // 73
    {"Hede", 62.417f, 13.513f, "Jämtlands län", 1, 0, "unset", "unset"},  // 74
    {"Hedemora", 60.279f, 15.988f, "Dalarnas län", 2, 0, "unset", "unset"},  // 75
    {"Helsingborg", 56.046f, 12.694f, "Skåne län", 4, 0, "unset", "unset"},  // 76
    {"Hemavan", 65.816f, 15.098f, "Västerbottens län", 1, 0, "unset", "unset"},  // 77
    {"Hemse", 57.237f, 18.372f, "Gotlands län", 3, 0, "unset", "unset"},  // 78
    {"Herrljunga", 58.079f, 13.025f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 79
    {"Hjo", 58.304f, 14.287f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 80
    {"Hofors", 60.547f, 16.291f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 81
    {"Hova", 58.859f, 14.216f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 82
    {"Huddinge", 59.237f, 17.982f, "Stockholms län", 3, 0, "unset", "unset"},  // 83
    {"Hudiksvall", 61.729f, 17.104f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 84
    {"Hultsfred", 57.488f, 15.844f, "Kalmar län", 4, 0, "unset", "unset"},  // 85
    {"Hyltebruk", 56.994f, 13.242f, "Hallands län", 4, 0, "unset", "unset"},  // 86
    {"Håbo", 59.566f, 17.530f, "Uppsala län", 3, 0, "unset", "unset"},  // 87
    {"Hällefors", 59.780f, 14.523f, "Örebro län", 3, 0, "unset", "unset"},  // 88
    {"Härnösand", 62.632f, 17.938f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 89
    {"Härryda", 57.659f, 12.118f, "Västra Götalands län", 4, 0, "unset", "unset"},  // 90
    {"Hässleholm", 56.159f, 13.766f, "Skåne län", 4, 0, "unset", "unset"},  // 91
    {"Höganäs", 56.200f, 12.557f, "Skåne län", 4, 0, "unset", "unset"},  // 92
    {"Högsby", 57.166f, 16.026f, "Kalmar län", 4, 0, "unset", "unset"},  // 93
    {"Hörby", 55.854f, 13.662f, "Skåne län", 4, 0, "unset", "unset"},  // 94
    {"Höör", 55.936f, 13.544f, "Skåne län", 4, 0, "unset", "unset"},  // 95
    {"Jokkmokk", 66.606f, 19.843f, "Norrbottens län", 1, 1, "Jokkmokk 81-10 SvebySMHI.csv", "57403 Jokkmokk.clm"},  // 96
    {"Junsele", 63.694f, 16.870f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 97
    {"Järfälla", 59.423f, 17.835f, "Stockholms län", 3, 0, "unset", "unset"},  // 98
    {"Jönköping", 57.783f, 14.161f, "Jönköpings län", 3, 0, "unset", "unset"},  // 99
    {"Kalix", 65.854f, 23.156f, "Norrbottens län", 1, 0, "unset", "unset"},  // 100
    {"Kalmar", 56.663f, 16.356f, "Kalmar län", 4, 0, "unset", "unset"},  // 101
    {"Karesuando", 68.442f, 22.484f, "Norrbottens län", 1, 0, "unset", "unset"},  // 102
    {"Karlsborg", 58.535f, 14.507f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 103
    {"Karlshamn", 56.170f, 14.863f, "Blekinge län", 4, 0, "unset", "unset"},  // 104
    {"Karlskoga", 59.327f, 14.524f, "Örebro län", 3, 0, "unset", "unset"},  // 105
    {"Karlskrona", 56.161f, 15.587f, "Blekinge län", 4, 0, "unset", "unset"},  // 106
    {"Karlstad", 59.387f, 13.508f, "Värmlands län", 2, 1, "Karlstad 81-10 SvebySMHI.csv", "57402 karlstad.clm"},  // 107
    {"Katrineholm", 58.996f, 16.207f, "Södermanlands län", 3, 0, "unset", "unset"},  // 108
    {"Kil", 59.504f, 13.319f, "Värmlands län", 2, 0, "unset", "unset"},  // 109
    {"Kinna", 57.511f, 12.694f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 110
    {"Kiruna", 67.856f, 20.225f, "Norrbottens län", 1, 0, "unset", "unset"},  // 111
    {"Kisa", 57.988f, 15.633f, "Östergötlands län", 3, 0, "unset", "unset"},  // 112
    {"Klippan", 56.134f, 13.130f, "Skåne län", 4, 0, "unset", "unset"},  // 113
    {"Knivsta", 59.725f, 17.787f, "Uppsala län", 3, 0, "unset", "unset"},  // 114
    {"Kopparberg", 59.875f, 14.996f, "Örebro län", 3, 0, "unset", "unset"},  // 115
    {"Kramfors", 62.931f, 17.777f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 116
    {"Kristianstad", 56.029f, 14.156f, "Skåne län", 4, 0, "unset", "unset"},  // 117
    {"Kristinehamn", 59.310f, 14.108f, "Värmlands län", 2, 0, "unset", "unset"},  // 118
    {"Kumla", 59.128f, 15.143f, "Örebro län", 3, 0, "unset", "unset"},  // 119
    {"Kungsbacka", 57.487f, 12.076f, "Hallands län", 4, 0, "unset", "unset"},  // 120
    {"Kungsör", 59.422f, 16.096f, "Västmanlands län", 3, 0, "unset", "unset"},  // 121
    {"Kungälv", 57.871f, 11.981f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 122
    {"Kvikkjokk", 66.951f, 17.716f, "Norrbottens län", 1, 0, "unset", "unset"},  // 123
    {"Kävlinge", 55.794f, 13.110f, "Skåne län", 4, 0, "unset", "unset"},  // 124
    {"Köping", 59.514f, 15.993f, "Västmanlands län", 3, 0, "unset", "unset"},  // 125
    {"Laholm", 56.512f, 13.044f, "Skåne län", 4, 0, "unset", "unset"},  // 126
    {"Landskrona", 55.871f, 12.830f, "Skåne län", 4, 0, "unset", "unset"},  // 127
    {"Laxå", 58.987f, 14.622f, "Örebro län", 3, 0, "unset", "unset"},  // 128
    {"Lekeberg", 59.174f, 14.870f, "Örebro län", 3, 0, "unset", "unset"},  // 129
    {"Leksand", 60.731f, 14.998f, "Dalarnas län", 2, 0, "unset", "unset"},  // 130
    {"Lerum", 57.770f, 12.269f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 131
    {"Lessebo", 56.751f, 15.271f, "Kronobergs län", 3, 0, "unset", "unset"},  // 132
    {"Lidingö", 59.367f, 18.133f, "Stockholms län", 3, 0, "unset", "unset"},  // 133
    {"Lidköping", 58.505f, 13.157f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 134
    {"LillaEdet", 58.134f, 12.123f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 135
    {"Lindesberg", 59.594f, 15.230f, "Örebro län", 3, 0, "unset", "unset"},  // 136
    {"Linköping", 58.411f, 15.622f, "Östergötlands län", 3, 0, "unset", "unset"},  // 137
    {"Ljungby", 56.833f, 13.941f, "Kronobergs län", 3, 0, "unset", "unset"},  // 138
    {"Ljusdal", 61.829f, 16.088f, "Dalarnas län", 2, 0, "unset", "unset"},  // 139
    {"Lomma", 55.673f, 13.070f, "Skåne län", 4, 0, "unset", "unset"},  // 140
    {"Ludvika", 60.149f, 15.188f, "Dalarnas län", 2, 0, "unset", "unset"},  // 141
    {"Luleå", 65.584f, 22.155f, "Norrbottens län", 1, 0, "unset", "unset"},  // 142
    {"Lund", 55.705f, 13.191f, "Skåne län", 4, 0, "unset", "unset"},  // 143
    {"Lycksele", 64.596f, 18.673f, "Västerbottens län", 1, 0, "unset", "unset"},  // 144
    {"Lysekil", 58.275f, 11.436f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 145
    {"Malexander", 58.063f, 15.226f, "Östergötlands län", 3, 0, "unset", "unset"},  // 146
    {"Malmö", 55.592f, 13.025f, "Skåne län", 4, 1, "Malmö 81-10 SvebySMHI.csv", "57401 Malmo.clm"},  // 147
    {"Malung", 60.686f, 13.715f, "Dalarnas län", 2, 0, "unset", "unset"},  // 148
    {"Malå", 65.183f, 18.740f, "Västerbottens län", 1, 0, "unset", "unset"},  // 149
    {"Mariestad", 58.709f, 13.824f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 150
    {"Markaryd", 56.461f, 13.597f, "Kronobergs län", 3, 0, "unset", "unset"},  // 151
    {"Mellerud", 58.700f, 12.455f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 152
    {"Mjölby", 58.323f, 15.131f, "Östergötlands län", 3, 0, "unset", "unset"},  // 153
    {"Mora", 61.008f, 14.545f, "Dalarnas län", 2, 1, "Mora 81-10 SvebySMHI.csv", "57406 Mora.clm"},  // 154
    {"Motala", 58.537f, 15.036f, "Östergötlands län", 3, 0, "unset", "unset"},  // 155
    {"Mullsjö", 57.917f, 13.880f, "Jönköpings län", 3, 0, "unset", "unset"},  // 156
    {"Munkedal", 58.472f, 11.679f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 157
    {"Munkfors", 59.837f, 13.547f, "Värmlands län", 2, 0, "unset", "unset"},  // 158
    {"Märsta", 59.622f, 17.855f, "Stockholms län", 3, 0, "unset", "unset"},  // 159
    {"Mölndal", 57.656f, 12.014f, "Västra Götalands län", 4, 0, "unset", "unset"},  // 160
    {"Mönsterås", 57.041f, 16.444f, "Kalmar län", 4, 0, "unset", "unset"},  // 161
    {"Mörbylånga", 56.525f, 16.386f, "Kalmar län", 4, 0, "unset", "unset"},  // 162
    {"Nacka", 59.311f, 18.164f, "Stockholms län", 3, 0, "unset", "unset"},  // 163
    {"Nora", 59.519f, 15.039f, "Örebro län", 3, 0, "unset", "unset"},  // 164
    {"Norberg", 60.066f, 15.924f, "Västmanlands län", 3, 0, "unset", "unset"},  // 165
    {"Nordanstig", 61.985f, 17.059f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 166
    {"Nordmaling", 63.569f, 19.502f, "Västerbottens län", 1, 0, "unset", "unset"},  // 167
    {"Norrköping", 58.588f, 16.192f, "Östergötlands län", 3, 0, "unset", "unset"},  // 168
    {"Norrtälje", 59.758f, 18.705f, "Stockholms län", 3, 0, "unset", "unset"},  // 169
    {"Norsjö", 64.913f, 19.484f, "Västerbottens län", 1, 0, "unset", "unset"},  // 170
    {"Nybro", 56.744f, 15.908f, "Kalmar län", 4, 0, "unset", "unset"},  // 171
    {"Nykvarn", 59.178f, 17.429f, "Stockholms län", 3, 0, "unset", "unset"},  // 172
    {"Nyköping", 58.753f, 17.008f, "Södermanlands län", 3, 0, "unset", "unset"},  // 173
    {"Nynäshamn", 58.903f, 17.948f, "Stockholms län", 3, 0, "unset", "unset"},  // 174
    {"Nässjö", 57.653f, 14.697f, "Jönköpings län", 3, 0, "unset", "unset"},  // 175
    {"Ockelbo", 60.890f, 16.722f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 176
    {"Olofström", 56.277f, 14.532f, "Blekinge län", 4, 0, "unset", "unset"},  // 177
    {"Orsa", 61.120f, 14.615f, "Dalarnas län", 2, 0, "unset", "unset"},  // 178
    {"Orust", 58.236f, 11.674f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 179
    {"Osby", 56.381f, 13.994f, "Skåne län", 4, 0, "unset", "unset"},  // 180
    {"Oskarshamn", 57.264f, 16.448f, "Kalmar län", 4, 0, "unset", "unset"},  // 181
    {"Oxelösund", 58.670f, 17.101f, "Södermanlands län", 3, 0, "unset", "unset"},  // 182
    {"Pajala", 67.213f, 23.368f, "Norrbottens län", 1, 0, "unset", "unset"},  // 183
    {"Partille", 57.739f, 12.107f, "Västra Götalands län", 4, 0, "unset", "unset"},  // 184
    {"Perstorp", 56.138f, 13.395f, "Skåne län", 4, 0, "unset", "unset"},  // 185
    {"Piteå", 65.317f, 21.480f, "Norrbottens län", 1, 0, "unset", "unset"},  // 186
    {"Ritsem", 67.723f, 17.470f, "Norrbottens län", 1, 0, "unset", "unset"},  // 187
    {"Robertsfors", 64.192f, 20.850f, "Västerbottens län", 1, 0, "unset", "unset"},  // 188
    {"Ronneby", 56.209f, 15.276f, "Blekinge län", 4, 0, "unset", "unset"},  // 189
    {"Rättvik", 60.886f, 15.118f, "Dalarnas län", 2, 0, "unset", "unset"},  // 190
    {"Sala", 59.921f, 16.606f, "Västmanlands län", 3, 0, "unset", "unset"},  // 191
    {"Salem", 59.194f, 17.750f, "Stockholms län", 3, 0, "unset", "unset"},  // 192
    {"Sandviken", 60.620f, 16.776f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 193
    {"Sigtuna", 59.617f, 17.723f, "Stockholms län", 3, 0, "unset", "unset"},  // 194
    {"Simrishamn", 55.557f, 14.350f, "Skåne län", 4, 0, "unset", "unset"},  // 195
    {"Sjöbo", 55.631f, 13.706f, "Skåne län", 4, 0, "unset", "unset"},  // 196
    {"Skara", 58.386f, 13.438f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 197
    {"Skellefteå", 64.750f, 20.950f, "Västerbottens län", 1, 0, "unset", "unset"},  // 198
    {"Skinnskatteberg", 59.829f, 15.690f, "Västmanlands län", 3, 0, "unset", "unset"},  // 199
    {"Skurup", 55.479f, 13.502f, "Skåne län", 4, 0, "unset", "unset"},  // 200
    {"Skutskär", 60.627f, 17.415f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 201
    {"Skövde", 58.391f, 13.845f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 202
    {"Smedjebacken", 60.141f, 15.413f, "Dalarnas län", 2, 0, "unset", "unset"},  // 203
    {"Sollefteå", 63.167f, 17.271f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 204
    {"Sollentuna", 59.428f, 17.951f, "Stockholms län", 3, 0, "unset", "unset"},  // 205
    {"Solna", 59.360f, 18.001f, "Stockholms län", 3, 0, "unset", "unset"},  // 206
    {"Sorsele", 65.534f, 17.534f, "Västerbottens län", 1, 0, "unset", "unset"},  // 207
    {"Sotenäs", 58.362f, 11.254f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 208
    {"Staffanstorp", 55.642f, 13.206f, "Skåne län", 4, 0, "unset", "unset"},  // 209
    {"Stenungsund", 58.070f, 11.818f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 210
    {"Stockholm", 59.283f, 18.040f, "Stockholms län", 3, 1, "Stockholm 81-10 SvebySMHI.csv", "57407 Stockholm.clm"},  // 211
    {"Stockholm-Bromma", 59.354f, 17.942f, "Stockholms län", 3, 0, "unset", "unset"},  // 212
    {"Storfors", 59.533f, 14.272f, "Värmlands län", 2, 0, "unset", "unset"},  // 213
    {"Storlien", 63.317f, 12.100f, "Jämtlands län", 1, 0, "unset", "unset"},  // 214
    {"Storuman", 65.096f, 17.112f, "Västerbottens län", 1, 0, "unset", "unset"},  // 215
    {"Strängnäs", 59.378f, 17.032f, "Södermanlands län", 3, 0, "unset", "unset"},  // 216
    {"Strömstad", 58.939f, 11.171f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 217
    {"Strömsund", 63.854f, 15.556f, "Jämtlands län", 1, 0, "unset", "unset"},  // 218
    {"Sundbyberg", 59.361f, 17.971f, "Stockholms län", 3, 0, "unset", "unset"},  // 219
    {"Sundsvall", 62.388f, 17.311f, "Västernorrlands län", 2, 1, "Sundsvall 81-10 SvebySMHI.csv", "57408 Sundsvall.clm"},  // 220
    {"Sunne", 59.837f, 13.143f, "Värmlands län", 2, 0, "unset", "unset"},  // 221
    {"Surahammar", 59.709f, 16.222f, "Västmanlands län", 3, 0, "unset", "unset"},  // 222
    {"Svalöv", 55.913f, 13.108f, "Skåne län", 4, 0, "unset", "unset"},  // 223
    {"Svedala", 55.509f, 13.235f, "Skåne län", 4, 0, "unset", "unset"},  // 224
    {"Sveg", 62.034f, 14.358f, "Jämtlands län", 1, 0, "unset", "unset"},  // 225
    {"Svenljunga", 57.496f, 13.109f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 226
    {"Svenstavik", 62.767f, 14.434f, "Jämtlands län", 1, 0, "unset", "unset"},  // 227
    {"Såtenäs", 58.433f, 12.714f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 228
    {"Säffle", 59.133f, 12.930f, "Värmlands län", 2, 0, "unset", "unset"},  // 229
    {"Sälen-Högfjällshotell", 61.159f, 13.262f, "Dalarnas län", 2, 0, "unset", "unset"},  // 230
    {"Särna", 61.692f, 13.133f, "Dalarnas län", 2, 0, "unset", "unset"},  // 231
    {"Säter", 60.347f, 15.750f, "Dalarnas län", 2, 0, "unset", "unset"},  // 232
    {"Sävsjö", 57.403f, 14.664f, "Jönköpings län", 3, 0, "unset", "unset"},  // 233
    {"Söderhamn", 61.303f, 17.063f, "Gävleborgs län", 2, 0, "unset", "unset"},  // 234
    {"Söderköping", 58.481f, 16.324f, "Östergötlands län", 3, 0, "unset", "unset"},  // 235
    {"Södertälje", 59.196f, 17.626f, "Stockholms län", 3, 0, "unset", "unset"},  // 236
    {"Sölvesborg", 56.051f, 14.576f, "Blekinge län", 4, 0, "unset", "unset"},  // 237
    {"Tanum", 58.723f, 11.325f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 238
    {"Tibro", 58.426f, 14.163f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 239
    {"Tidaholm", 58.180f, 13.960f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 240
    {"Tierp", 60.345f, 17.515f, "Uppsala län", 3, 0, "unset", "unset"},  // 241
    {"Timrå", 62.487f, 17.326f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 242
    {"Tingsryd", 56.525f, 14.979f, "Kronobergs län", 3, 0, "unset", "unset"},  // 243
    {"Tjörn", 58.026f, 11.549f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 244
    {"Tomelilla", 55.544f, 13.954f, "Skåne län", 4, 0, "unset", "unset"},  // 245
    {"Torsby", 60.136f, 13.000f, "Värmlands län", 2, 0, "unset", "unset"},  // 246
    {"Torsås", 56.410f, 16.001f, "Kalmar län", 4, 0, "unset", "unset"},  // 247
    {"Tranemo", 57.485f, 13.351f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 248
    {"Tranås", 58.037f, 14.978f, "Jönköpings län", 3, 0, "unset", "unset"},  // 249
    {"Trelleborg", 55.376f, 13.157f, "Skåne län", 4, 0, "unset", "unset"},  // 250
    {"Trollhättan", 58.283f, 12.289f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 251
    {"Trosa", 58.897f, 17.550f, "Södermanlands län", 3, 0, "unset", "unset"},  // 252
    {"Tyresö", 59.244f, 18.229f, "Stockholms län", 3, 0, "unset", "unset"},  // 253
    {"Täby", 59.444f, 18.069f, "Stockholms län", 3, 0, "unset", "unset"},  // 254
    {"Tännäs", 62.450f, 12.663f, "Jämtlands län", 1, 0, "unset", "unset"},  // 255
    {"Tärnsjö", 60.150f, 16.933f, "Uppsala län", 3, 0, "unset", "unset"},  // 256
    {"Töreboda", 58.706f, 14.125f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 257
    {"Uddevalla", 58.349f, 11.938f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 258
    {"Ullared", 57.134f, 12.717f, "Hallands län", 4, 0, "unset", "unset"},  // 259
    {"Ulricehamn", 57.792f, 13.414f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 260
    {"Umeå", 63.826f, 20.261f, "Västerbottens län", 1, 1, "Umeå 81-10 SvebySMHI.csv", "57409 Umeå.clm"},  // 261
    {"Upplands-Bro", 59.514f, 17.636f, "Stockholms län", 3, 0, "unset", "unset"},  // 262
    {"Upplands-Väsby", 59.518f, 17.912f, "Stockholms län", 3, 0, "unset", "unset"},  // 263
    {"Uppsala", 59.858f, 17.639f, "Uppsala län", 3, 0, "unset", "unset"},  // 264
    {"Vadstena", 58.448f, 14.891f, "Östergötlands län", 3, 0, "unset", "unset"},  // 265
    {"Vaggeryd", 57.498f, 14.148f, "Jönköpings län", 3, 0, "unset", "unset"},  // 266
    {"Valdermarsvik", 58.206f, 16.602f, "Östergötlands län", 3, 0, "unset", "unset"},  // 267
    {"Vallentuna", 59.534f, 18.078f, "Stockholms län", 3, 0, "unset", "unset"},  // 268
    {"Vansbro", 60.511f, 14.224f, "Dalarnas län", 2, 0, "unset", "unset"},  // 269
    {"Vara", 58.262f, 12.955f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 270
    {"Varberg", 57.106f, 12.251f, "Hallands län", 4, 0, "unset", "unset"},  // 271
    {"Vetlanda", 57.428f, 15.078f, "Jönköpings län", 3, 0, "unset", "unset"},  // 272
    {"Vilhelmina", 64.624f, 16.655f, "Västerbottens län", 1, 0, "unset", "unset"},  // 273
    {"Vimmerby", 57.666f, 15.855f, "Kalmar län", 4, 0, "unset", "unset"},  // 274
    {"Vindeln", 64.201f, 19.720f, "Västerbottens län", 1, 0, "unset", "unset"},  // 275
    {"Vingåker", 59.043f, 15.873f, "Södermanlands län", 3, 0, "unset", "unset"},  // 276
    {"Visby", 57.634f, 18.295f, "Gotlands län", 3, 0, "unset", "unset"},  // 277
    {"Vårgårda", 58.034f, 12.808f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 278
    {"Vänersborg", 58.380f, 12.324f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 279
    {"Vännäs", 63.909f, 19.755f, "Västerbottens län", 1, 0, "unset", "unset"},  // 280
    {"Värmdö", 59.326f, 18.389f, "Stockholms län", 3, 0, "unset", "unset"},  // 281
    {"Värnamo", 57.186f, 14.040f, "Jönköpings län", 3, 0, "unset", "unset"},  // 282
    {"Västervik", 57.758f, 16.637f, "Kalmar län", 4, 0, "unset", "unset"},  // 283
    {"Västerås", 59.611f, 16.545f, "Västmanlands län", 3, 0, "unset", "unset"},  // 284
    {"Växjö", 56.883f, 14.787f, "Kronobergs län", 3, 1, "Växjö 81-10 SvebySMHI.csv", "57410 Växjö.clm"},  // 285
    {"Ydre", 57.824f, 15.276f, "Östergötlands län", 3, 0, "unset", "unset"},  // 286
    {"Ystad", 55.430f, 13.820f, "Skåne län", 4, 0, "unset", "unset"},  // 287
    {"Åmål", 59.051f, 12.704f, "Västra Götalands län", 3, 0, "unset", "unset"},  // 288
    {"Ånge", 62.525f, 15.659f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 289
    {"Åre", 63.399f, 13.081f, "Jämtlands län", 1, 0, "unset", "unset"},  // 290
    {"Årjäng", 59.392f, 12.134f, "Värmlands län", 2, 0, "unset", "unset"},  // 291
    {"Åseda", 57.168f, 15.348f, "Kronobergs län", 3, 0, "unset", "unset"},  // 292
    {"Åstorp", 56.135f, 12.946f, "Skåne län", 4, 0, "unset", "unset"},  // 293
    {"Åtvidaberg", 58.202f, 15.998f, "Östergötlands län", 3, 0, "unset", "unset"},  // 294
    {"Älmhult", 56.551f, 14.137f, "Kronobergs län", 3, 0, "unset", "unset"},  // 295
    {"Älvdalen", 61.226f, 14.040f, "Dalarnas län", 2, 0, "unset", "unset"},  // 296
    {"Älvsbyn", 65.675f, 21.000f, "Norrbottens län", 1, 0, "unset", "unset"},  // 297
    {"Ängelholm", 56.243f, 12.862f, "Skåne län", 4, 0, "unset", "unset"},  // 298
    {"Öckerö", 57.709f, 11.650f, "Västra Götalands län", 4, 0, "unset", "unset"},  // 299
    {"Ödeshög", 58.229f, 14.655f, "Östergötlands län", 3, 0, "unset", "unset"},  // 300
    {"Örebro", 59.274f, 15.207f, "Örebro län", 3, 0, "unset", "unset"},  // 301
    {"Örkelljunga", 56.283f, 13.280f, "Skåne län", 4, 0, "unset", "unset"},  // 302
    {"Örnsköldsvik", 63.290f, 18.716f, "Västernorrlands län", 2, 0, "unset", "unset"},  // 303
    {"Östersund", 63.180f, 14.629f, "Jämtlands län", 1, 1, "Östersund 81-10 SvebySMHI.csv", "57411 Östersund.clm"},  // 304
    {"Österåker", 59.481f, 18.300f, "Stockholms län", 3, 0, "unset", "unset"},  // 305
    {"Österåker", 59.446f, 18.430f, "Stockholms län", 3, 0, "unset", "unset"},  // 306
    {"Östhammar", 60.259f, 18.372f, "Uppsala län", 3, 0, "unset", "unset"},  // 307
    {"Östmark", 60.283f, 12.767f, "Värmlands län", 2, 0, "unset", "unset"},  // 308
    {"Överkalix", 66.327f, 22.844f, "Norrbottens län", 1, 0, "unset", "unset"},  // 309
    {"Övertorneå", 66.390f, 23.651f, "Norrbottens län", 1, 0, "unset", "unset"},  // 310
};

// The count follows from the array itself: the size of the whole table divided by the size of one
// row, now 310, so a row added or removed changes it without an edit here. It has to stand after
// the table and in this file, because sizeof needs the complete array type with its rows known.
// The cast turns the unsigned size_t result into the int that loops such as i <
// Sveby16PlaceRowCount compare with. Valid indexes are 0 to count - 1, while place numbers run
// from 1 to count. A const at namespace scope is visible to other files only through an earlier
// extern declaration, so the include above must stay.
const int Sveby16PlaceRowCount = static_cast<int>(sizeof(Sveby16PlaceRows) / sizeof(Sveby16PlaceRows[0]));

}  // namespace kr7
