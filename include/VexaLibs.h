/*
 * VexaLibs: vehicle repair data and cost of ownership, for C99 and C++ hosts.
 *
 * Starting. Call InitVexaLibs, then SetupPPDBConnection and SetupCOODBConnection if there are such
 * databases, then one of the SetConnection exports. A text of these two that cannot be opened makes
 * the connect fail with 10. Without SetupPPDBConnection the part lists find no numbers or prices;
 * SetupPPDBConnection("") instead names a parts-price database that has no connection. The header
 * of each export that reads prices says what it gives in either case.
 *
 * Status. An export returns a VexaStatus (status.h). Unless it says otherwise, it gives 5 before
 * InitVexaLibs, then 10 without a connection, then 6006 where it checks ids. A null pointer that
 * the call needs gives 6000, as does any unexpected failure; 7001 to 7003 are failures of the
 * database. Ids that the data does not know give an empty result and status 0; languages and
 * countries that it does not know are no failure either, as below.
 *
 * Buffers. A result text goes into `buffer`. `*length` is the buffer's capacity on entry and the
 * text's length plus one on return. When the text does not fit, nothing is copied and the status is
 * 234: call again with the same arguments and that much room. A null buffer with capacity 0 asks
 * for the length. Two or three results are copied only when all of them fit.
 *
 * The held result. The library keeps its last result text and serves it to a call with the same
 * arguments, so the second call costs no query. It outlasts the setters, so it keeps the separators
 * and the format under which it was made. Another result, a write or a connect ends it.
 *
 * Rows. A result is made of rows of fields. The field separator (a tab) follows every field and the
 * row separator (a line feed) every row. Each export lists its fields after "Row:". Texts come byte
 * for byte as they are stored, and numbers have a decimal point under every locale.
 *
 * Languages and countries. `language` is a code of up to three letters, such as "en", in either
 * case. `country` is a code such as "GB". An export that lacks the country of its "Int" form uses
 * "DE".
 *
 * A language that the data does not know, a longer code among them, gives status 0. A list whose
 * rows need a text in the language is then empty, such as GetCountries, the topic groups, the fill
 * amounts, the times of a sub group (GetLtItems4), GetInParts, GetInPartDetail and the lists of
 * part_info.h. GetVtTypesInt then lists only the types with a component whose class has a name in
 * "0", with the rows of those components alone. Other lists, such as the times of an item,
 * GetInPart and GetInPartList, come with empty texts, and a work's name is one blank. GetInParts1
 * then finds no part and searches the make's price list. Only SetDefaultLanguage refuses a code:
 * 111 when it has more than three characters. GetVtNumbers takes "de" alone (50), and a page of a
 * technical, SOS or wiring manual gives 13.
 *
 * A country that the data does not know, such as "XX", gives status 0 and counts as no country in
 * particular. The vehicle tree holds every type that is not sold only in named countries, under the
 * international names; labour and maintenance times are the international works, with no works
 * excluded and without a factor, unless the make has one for that very code; GetLtItem takes
 * instead the make's factor stored for country id 0, where there is one. What needs the country's
 * own rows is missing: parts are listed under their own numbers at the price 0.00, the searches of
 * parts.h by number and the tyre catalogue find nothing, and no type has cost-of-ownership data
 * there: Get_COO_VehicleList and Get_COO_TyresForSelect are empty, the tyres of a type cost 0.00
 * but for prices saved with the calculation, and a default wage or fuel price is 0.
 *
 * Threads. Any thread may call any export at any time. Settings and the held result belong to the
 * whole process; when threads displace each other's held result, it is computed again. Connect
 * before the queries start: one that runs during a connect may fail or read either database. The
 * library starts no thread, prints nothing and reads no environment variable.
 */
#ifndef VEXALIBS_H
#define VEXALIBS_H

#include "VexaLibs/adjustment.h"
#include "VexaLibs/coo_calculation.h"
#include "VexaLibs/coo_lists.h"
#include "VexaLibs/coo_store.h"
#include "VexaLibs/coo_tyres.h"
#include "VexaLibs/core.h"
#include "VexaLibs/diagnostics.h"
#include "VexaLibs/labour_lists.h"
#include "VexaLibs/labourtime.h"
#include "VexaLibs/maintenance_lists.h"
#include "VexaLibs/maintenance_times.h"
#include "VexaLibs/manual_lists.h"
#include "VexaLibs/manual_pages.h"
#include "VexaLibs/part_info.h"
#include "VexaLibs/parts.h"
#include "VexaLibs/qualifiers.h"
#include "VexaLibs/service_plans.h"
#include "VexaLibs/tyres.h"
#include "VexaLibs/vehicle.h"
#include "VexaLibs/vehicle_details.h"
#include "VexaLibs/work_calc.h"

#endif
