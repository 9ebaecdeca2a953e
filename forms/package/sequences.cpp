// The display sequence and the print sequence of the forms: literal lists,
// kept whole, ids that name no form of the library included.
#include "sequences.h"

namespace forms::package {
namespace {

// The forms whose tabs an open return shows first, in this order.
constexpr std::string_view kDisplaySequence[] = {
    "G100", "G125", "G140", "S1", "S3A", "S8", "S50", "T2_1", "Assoc", "H1", "T7B",
};

// The order in which a whole return prints; numbers are positions from 1.
// clang-format off
constexpr std::string_view kPrintSequence[] = {
    "Letter_Client", "Letter_Eng", "Letter_NoticeReader", "Invoice", "DoNotSubmit", "FedInstallments", "ABInstallments", "AuthRequestSignature", "AlbertaConsent", "AFR_ActBal",  // 1-10
    "AFR_Balances", "FinancialStatements", "T183", "T7B", "BCR", "BCR_2", "BCR_3", "TwoD", "T2DD", "T2_1",  // 11-20
    "T1044", "S1", "S2", "DonationsWorkchart", "S3A", "ConnectedDividends", "NonConnectedDividends", "S3B", "S4Print", "S5",  // 21-30
    "S5_2", "S5_3", "S5_4", "S5_5", "S5_6", "S5_7", "S6", "S6W1", "S6W3", "S6W2",  // 31-40
    "SCH6A", "S6W4", "S7", "S7_2", "S7_3", "S7_4", "S8", "S8Workchart", "S8L", "AssociateWorkchart",  // 41-50
    "S9", "S10", "S11", "S12", "S13", "S14", "S15", "S16", "S18", "S19",  // 51-60
    "S20", "S21", "S21_3", "S21_4", "S23", "S24", "S25", "S27", "S27A", "S28",  // 61-70
    "S29", "S31", "SCH33", "S44", "S49", "S50", "S53", "S53_3", "S53_4", "S54",  // 71-80
    "S54_3", "S54_4", "S54_5", "S55", "S58", "S63", "S65", "S74", "S75", "S76",  // 81-90
    "S78", "S78Recapture", "T1135", "T1135_Part1", "T1135_Part2", "T1135_Part3", "T1135_Part4", "T1135_Part5", "T1135_Part6", "T1135_Part7",  // 91-100
    "S88", "S89a", "S89", "S89_2", "T2183_S89", "EFileInfo_S89", "S89Validity", "T2054", "EFileInfo_T2054", "T2183_T2054",  // 101-110
    "T2054Validity", "S91", "S97", "G2008", "G1599", "G2589", "G3139", "G3450", "G3620", "G3849",  // 111-120
    "G2178", "Notes", "S141", "S101S", "T2002", "T661", "T661_2", "T661_4", "T661Sup", "T666",  // 121-130
    "T661_242", "T661_244", "T661_246", "T1263", "S61", "S62", "T106", "T106Slip", "UHT2900", "UHTValidity",  // 131-140
    "T183_UHT", "EFileInfo_UHT", "S340", "S341", "S342", "S343", "S307", "S300", "S301", "S303",  // 141-150
    "S304", "S322", "S461", "S481", "S307_After", "S346", "S361", "S362", "S366", "S367",  // 151-160
    "S381", "S381_2", "S383", "S390", "S391", "S400", "S403", "S404", "S411", "S427",  // 161-170
    "S427_After", "S440", "S442", "S443", "S444", "S500_9", "S500", "S500Yr17", "S501", "S502",  // 171-180
    "S504", "S506", "S508", "S510", "S511", "S56", "S515", "S516", "S524", "S525",  // 181-190
    "S546", "S546_2", "S548", "S550", "COOP_WS", "S552", "S552_2", "S562", "S564", "S566",  // 191-200
    "S566_4", "S566_5", "S566_6", "S568", "S568_2", "S569", "S570", "S572", "S130", "Comp5",  // 201-210
    "TP", "Election", "RC59", "RC59x", "RC59EfileInfo", "AT100", "AT_RSI", "AT1_1", "AT2", "AT2_2",  // 211-220
    "AT3", "AT271", "AT201", "AT4", "AT4_2", "AT196", "AT293", "AT112_1", "AT13", "AT237",  // 221-230
    "AT238", "AT29", "AT4970", "AT170", "AT18", "AT20", "AT173", "AT1_EDI", "AFR_Data", "Email",  // 231-240
    "ID", "AT1_D", "Amendment", "EFileInformation", "G100", "G100Condensed", "G100CompCondensed", "G125", "G125Condensed", "G125CompCondensed",  // 241-250
    "G140",  // 251
};
// clang-format on

}  // namespace

std::span<const std::string_view> displaySequence() { return kDisplaySequence; }

std::span<const std::string_view> printSequence() { return kPrintSequence; }

}  // namespace forms::package
