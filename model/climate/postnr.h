// Swedish counties (län), localities (orter) and postal numbers with their positions, and the built-in list
// of municipalities by county. Fills the list controls of the site window in five arrangements, finds the
// postal record that a chosen entry or a map position stands for, selects a record's entry in a list and
// describes a record in a short text.
//
// The postal list file (binary, little-endian; read only):
//   Integer county count, then that many coded texts (counties 1, 2, ...);
//   Integer locality count, then that many coded texts;
//   Long record count, then that many records of 16 bytes: Integer county position, Integer locality
//   position, Single latitude (degrees north), Single longitude (degrees east), Long postal number.
// A coded text is an Integer character count n and n bytes: each character's Windows-1252 code passed
// through the program's byte substitution of coded strings (kr7::EncodeCodedByte, core/files); a count of
// 0 or less is an empty text. The shipped file is data/Climate/InfoFiles/as.bin.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

class Texts;

// A list control of the calling window, as the class uses it.
class PostNrList {
public:
    virtual ~PostNrList() = default;
    virtual void clear() = 0;
    virtual void addItem(const QString& text) = 0;
    virtual int count() const = 0;
    virtual QString itemText(int position) const = 0;
    // Selects a position (from 0; -1 selects nothing); the window's list-click handling runs at once.
    virtual void setSelected(int position) = 0;
};

class PostNr_Class {
public:
    static constexpr int MaxLan = 25;
    static constexpr int MaxOrt = 2000;
    static constexpr int MaxRecords = 20000;
    static constexpr int MaxKommun = 512;

    // Fills the municipality table and reads the list file of FileDir/FileName (the result is not used:
    // a missing file leaves the postal tables empty).
    PostNr_Class();

    std::int16_t LanLength = 0;
    std::int16_t OrtLength = 0;
    std::int32_t Antal = 0;
    QString FileDir = QStringLiteral("C:");
    QString FileName = QStringLiteral("as.bin");
    bool DontUpdate = false;

    // Reads the postal list file; false (without a message) when it cannot be opened or read, or a count
    // exceeds its capacity. A failed read leaves the tables as they were.
    bool GetList();
    void Write_AskList(PostNrList& L) const;
    void WriteAll_City(PostNrList& L) const;
    void Write_City(PostNrList& L) const { WriteAll_City(L); }
    void Write_PostNr(PostNrList& L) const;
    void Write_Lan(PostNrList& L) const;
    void GetCityInList(PostNrList& L, const QString& Text);
    void SetCityInList(PostNrList& L, std::int32_t ID);
    std::int32_t GetNearestCity(float Latitude, float Longitude) const;
    std::int32_t GetIdfromCityList(const QString& TextIn) const;
    std::int32_t GetIdfromPostNrList(const QString& TextIn) const;
    void SetPostNrInList(PostNrList& L, std::int32_t ID);
    std::int32_t GetIdfromHirarki(const QString& TextIn_Lan, const QString& TextIn_City) const;
    // Selects the record's county in l1, lets pending window events run (processEvents, when given), then
    // selects the record's locality in l2.
    void SetHirarkiInList(PostNrList& l1, PostNrList& l2, std::int32_t ID, const std::function<void()>& processEvents = {});
    void Write_SelOrt(PostNrList& L, const QString& Text) const;
    // The record's description: a heading and the lines county, locality, latitude, longitude and postal
    // number, each after a carriage return. With the language texts the words are the chosen language's
    // (texts 2148..2153); without them the Swedish words.
    QString GetInfo(std::int16_t ID, const Texts* texts = nullptr) const;
    float GetLatitude(std::int16_t ID) const { return latitude_(ID); }
    float Getlongitud(std::int16_t ID) const { return longitude_(ID); }
    // True when Text1 comes after Text2 in the program's text order.
    static bool TextAfter(const QString& Text1, const QString& Text2);
    // The rank (1..39) of the character at Position (from 1) in "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ",
    // upper case; 0 for any other character or a position beyond the text.
    static std::int16_t CharOf(const QString& Text, std::int16_t Position);

    // Kept for their callers; they keep nothing.
    void SetDataY(const QString&, double, double, double, double, double, double) {}
    void SetDataZ(const QString&, double, double, double, const double*, int) {}
    void SetupW(const QString&, const double*, int) {}

    // The municipality table.
    std::int16_t AskAntal() const { return askAntal_; }
    const QString& AskLan(int row) const { return askLan_(row); }
    const QString& AskKommun(int row) const { return askKommun_(row); }

    // The record's county and locality names and postal number.
    QString lanOf(std::int32_t ID) const { return lanName_(postLan_(ID)); }
    QString ortOf(std::int32_t ID) const { return ortName_(postOrt_(ID)); }
    std::int32_t postNummerOf(std::int32_t ID) const { return postNummer_(ID); }

private:
    void addKommun(const QString& lan, const QString& kommun);
    void fillMunicipalities();
    QString cityEntry(std::int32_t ID) const;

    Array<QString, 1> lanName_;
    Array<QString, 1> ortName_;
    Array<std::int16_t, 1> postLan_;
    Array<std::int16_t, 1> postOrt_;
    Array<float, 1> latitude_;
    Array<float, 1> longitude_;
    Array<std::int32_t, 1> postNummer_;
    std::int16_t askAntal_ = 0;
    Array<QString, 1> askLan_;
    Array<QString, 1> askKommun_;
};

}  // namespace kr7
