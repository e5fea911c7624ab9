#pragma once
// The evaluation of an options group's answer, without a window: the items (text, points entry,
// mark) and the author's settings in, the points and the texts of the results record out; and
// the random order and selection of the items as an order of their indexes.
#include "VyhodnoceniEditu.h"
#include "b_moznosti.h"

#include <QString>
#include <functional>
#include <vector>

struct TPolozkaMoznosti {
    QString Text;  // as shown (substituted)
    QString Body;  // the points entry: "1"/"0" under simple scoring, the points under extended
    bool Oznacena = false;
};

class TVyhodnoceniMoznosti {
public:
    TVyhodnoceniMoznosti(const TNastaveniMoznosti& nastaveni, TDosazeni dosazeni = {});

    // An item is correct when its entry as an integer is above 0; an entry that is not an
    // integer raises EConvertError.
    static bool JeSpravna(const TPolozkaMoznosti& polozka);
    static int BodyPolozky(const TPolozkaMoznosti& polozka);

    int Body(const std::vector<TPolozkaMoznosti>& polozky) const;
    static QString TextOdpovedi(const std::vector<TPolozkaMoznosti>& polozky);
    // The evaluation text for the points p (frozen at reveal, or the current ones).
    QString TextVyhodnoceni(const std::vector<TPolozkaMoznosti>& polozky, int p, const TCasoveBody& casove = {}) const;

private:
    const TNastaveniMoznosti& m_n;
    TDosazeni m_dosazeni;
};

// A random real in [0, 1).
using TNahoda = std::function<double()>;

// The shuffle: with n entries, n + 1 times an entry picked at random moves to the end. No entries,
// nothing to do.
void Zamichej(std::vector<int>& poradi, const TNahoda& nahoda);

// The items to show, as indexes into the recorded items, in the order to show them. `spravne`
// says for each recorded item whether it is correct. With random order the items are shuffled;
// with random selection they are shuffled, every correct item is taken and wrong items from the
// start fill the selection up to `vybrat` (a count below 1 counts as 1), and the selection is
// shuffled again. A selection larger than the list shows every item.
std::vector<int> PoradiPolozek(const std::vector<bool>& spravne, const TNastaveniMoznosti& nastaveni,
                               const TNahoda& nahoda);
