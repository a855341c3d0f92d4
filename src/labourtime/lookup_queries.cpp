#include "labourtime/lookup_queries.h"

#include "core/cipher.h"

namespace vexa {

Sql GetLtBodiesQuery(int type_id, std::string_view language) {
  return MakeQuery("GetLtBodiesQuery", R"(
      SELECT DISTINCT lt.BodyQualColID, qt.TextStr
      FROM TB_LT_LT AS lt
        INNER JOIN TB_Qual_Qual_TXT AS qt ON lt.BodyQualColID = qt.QualColID AND qt.LangCode = {}
      WHERE lt.TypeID = {} AND lt.OnlyMaintenance = 0 AND lt.BodyQualColID <> 0
      ORDER BY lt.BodyQualColID)",
                   EncryptText(language), type_id);
}

}  // namespace vexa
