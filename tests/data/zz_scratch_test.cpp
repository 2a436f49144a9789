/*
 * Prints each base verb row (vid 1, tense 0 or 9) with its English word and the generator's Tamil,
 * converted to Unicode, for tense codes 1, 2, 3 and 0. NoOfformat, Intrans and trans set the class
 * and sub-class. It asserts nothing.
 */
#include <gtest/gtest.h>

#include "morphology/verb_generator.h"
#include "shipped_dictionary.h"
#include "tamil/unicode_tamil.h"
namespace orunel::testing {
TEST_F(ShippedDictionaryTest, ZZAll) {
  ClauseFlags flags;
  VerbGenerator generator(dictionary(), flags);
  Recordset v = db().OpenRecordset(
      "select w.eword, v.tword, v.NoOfformat, v.Intrans, v.trans from verb v join word w on w.wordid = "
      "v.Wordid and w.vid = 1 and w.tense in (0, 9) order by v.rowid");
  for (; !v.Eof(); v.MoveNext()) {
    std::string out = v.Field(0).AsText() + ":";
    for (int tn : {1, 2, 3, 0}) {
      // Tense 0 is generated in the first person and the other three in the third, all singular.
      VerbArgs args{.Tense = tn, .Person = tn == 0 ? 1 : 3, .Cnt = 1, .Gender = 1};
      long long f = v.Field(2).AsInt();
      auto fl = [&](int i) { return v.Field(i).IsNull() ? 0 : (int)v.Field(i).AsInt(); };
      if (f == 1) args.SPTrans = fl(4);
      if (f == 2) args.Transitive = 1;
      if (f >= 2) args.SPTrans = fl(3);
      std::string r = v.Field(1).AsText();
      out += " " + TamToUnicode(Tamilverb(generator, r, args));
    }
    printf("%s\n", out.c_str());
  }
}
}  // namespace orunel::testing
