#pragma once
// The polynomial list: polynomial texts in order of first appearance, no text twice. It keeps
// the index of its entries itself, so every change goes through it and the membership test
// never walks the list (loading a long file stays linear, about 0.2 s for a million entries).
// Entries cannot be changed in place; they can only be appended, removed or cut off, and the index
// follows each of these. Reading works like a std::vector<std::string>.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class PolynomListe {
  public:
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    PolynomListe() = default;
    // The texts in order; a text that is already in the list is skipped.
    PolynomListe(std::initializer_list<std::string> texte) {
        for (const std::string& t : texte) Anhaengen(t);
    }

    std::size_t size() const { return eintraege_.size(); }
    bool empty() const { return eintraege_.empty(); }
    const std::string& operator[](std::size_t i) const { return eintraege_[i]; }
    const std::string& front() const { return eintraege_.front(); }
    const std::string& back() const { return eintraege_.back(); }
    const_iterator begin() const { return eintraege_.begin(); }
    const_iterator end() const { return eintraege_.end(); }
    // The entries as a plain list, for code and checks that want one.
    operator const std::vector<std::string>&() const { return eintraege_; }

    // True when some entry equals s (compared whole, trailing blanks included).
    bool Enthaelt(const std::string& s) const { return Gefunden(s, Streuwert(s)); }

    // Appends s at the end unless it is already in the list; true when it was appended. When
    // memory runs out the list stays as it was.
    bool Anhaengen(const std::string& s) {
        const std::size_t h = Streuwert(s);
        if (Gefunden(s, h)) return false;
        if (2 * (eintraege_.size() + 1) > tafel_.size()) TafelBauen(2 * (eintraege_.size() + 1));
        eintraege_.push_back(s);
        try {
            streuwerte_.push_back(h);
        } catch (...) {
            eintraege_.pop_back();
            throw;
        }
        Eintragen(eintraege_.size() - 1);
        return true;
    }

    // Makes room for n entries more, so that appending them (a list file of millions of
    // entries) neither moves the entries nor rebuilds the index on the way.
    void Reservieren(std::size_t n) {
        eintraege_.reserve(eintraege_.size() + n);
        streuwerte_.reserve(streuwerte_.size() + n);
        if (2 * (eintraege_.size() + n) > tafel_.size()) TafelBauen(2 * (eintraege_.size() + n));
    }

    // Removes entry i (below size()); the entries behind it move up by one, and the index is
    // built anew for their new places.
    void Entfernen(std::size_t i) {
        const auto stelle = static_cast<std::ptrdiff_t>(i);
        eintraege_.erase(eintraege_.begin() + stelle);
        streuwerte_.erase(streuwerte_.begin() + stelle);
        NeuEintragen();
    }

    // Keeps the first n entries and drops the rest; the index is built anew for those kept.
    void KuerzenAuf(std::size_t n) {
        if (eintraege_.size() <= n) return;
        eintraege_.resize(n);
        streuwerte_.resize(n);
        NeuEintragen();
    }

    friend bool operator==(const PolynomListe& a, const PolynomListe& b) {
        return a.eintraege_ == b.eintraege_;
    }
    friend bool operator==(const PolynomListe& a, const std::vector<std::string>& b) {
        return a.eintraege_ == b;
    }

  private:
    // The index is a table of open addressing: each place holds the number of an entry plus 1
    // (0 for a free place), found from the entry's hash by linear probing. It holds at most half
    // as many entries as places. Unlike a set of nodes it keeps no copy of the texts and takes
    // one allocation, not one per entry, and a lookup reads one or two neighbouring places: with
    // millions of entries a node set's scattered nodes made loading a list take seconds.
    static std::size_t Streuwert(const std::string& s) { return std::hash<std::string>{}(s); }

    bool Gefunden(const std::string& s, std::size_t h) const {
        if (tafel_.empty()) return false;
        const std::size_t maske = tafel_.size() - 1;
        for (std::size_t p = h & maske;; p = (p + 1) & maske) {
            const std::uint32_t nummer = tafel_[p];
            if (nummer == 0) return false;
            if (streuwerte_[nummer - 1] == h && eintraege_[nummer - 1] == s) return true;
        }
    }

    // Puts entry i into its place in the table, which has room for it.
    void Eintragen(std::size_t i) {
        const std::size_t maske = tafel_.size() - 1;
        std::size_t p = streuwerte_[i] & maske;
        while (tafel_[p] != 0) p = (p + 1) & maske;
        tafel_[p] = static_cast<std::uint32_t>(i + 1);
    }

    // A new table of at least mindestens places (a power of 2, at least 16) with every entry in
    // it. It is built aside, so when memory runs out the old one stays.
    void TafelBauen(std::size_t mindestens) {
        std::size_t plaetze = 16;
        while (plaetze < mindestens) plaetze *= 2;
        std::vector<std::uint32_t> neu(plaetze, 0);
        std::swap(tafel_, neu);
        NeuEintragen();
    }

    // Every entry put into the table anew, in the places it has: after entries were removed or
    // moved up. Takes no memory, so it cannot fail half-way.
    void NeuEintragen() {
        std::fill(tafel_.begin(), tafel_.end(), 0);
        for (std::size_t i = 0; i < eintraege_.size(); ++i) Eintragen(i);
    }

    std::vector<std::string> eintraege_;
    std::vector<std::size_t> streuwerte_;  // the hash of each entry, beside it
    std::vector<std::uint32_t> tafel_;
};
