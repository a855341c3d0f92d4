-- The parts of some items of a type, with their prices.
--
-- A set gives one row for each member, and any other part one row as its own only member.
-- SetPartID, SetItemMpID, SetQualColID, BodyQualColID and IsSet describe the listed part or set, and
-- the other columns the member. Quantity is null outside a set.
--
-- A national part hides the international parts of its item and body. Body 0 asks for all bodies.
--
-- PricePartNr is the newest number of the member's chain that has a price for its make in the
-- country, else its own PartNr. PartPrice is the latest price of one piece under that number.
CREATE FUNCTION dbo.funPartGetPrices (
  @TypeID        int,
  @CountryID     int,
  @ItemMpIDs     varchar(max), -- such as '12, 13'
  @BodyQualColID int
) RETURNS TABLE AS RETURN (
  WITH members AS (
    SELECT part.PartID AS SetPartID, part.ItemMpID AS SetItemMpID, part.QualColID AS SetQualColID,
      part.BodyQualColID, part.IsSet, link.Quantity, member.PartID, member.ItemMpID,
      member.QualColID, member.MakeID, member.PartNr, member.NotToOrder
    FROM TB_Part_Part AS part
      LEFT OUTER JOIN TB_Part_PartSet AS link ON link.PartID = part.PartID AND part.IsSet = 1
      INNER JOIN TB_Part_Part AS member ON member.PartID = ISNULL(link.SetPartID, part.PartID)
    WHERE part.Type_ID = @TypeID
      AND CHARINDEX(',' + CAST(part.ItemMpID AS varchar(11)) + ',',
                    ',' + REPLACE(@ItemMpIDs, ' ', '') + ',') > 0
      AND (@BodyQualColID = 0 OR part.BodyQualColID IN (0, @BodyQualColID))
      AND (part.CountryID = @CountryID OR part.CountryID = 0 AND NOT EXISTS (
        SELECT 1
        FROM TB_Part_Part AS own
        WHERE own.Type_ID = part.Type_ID AND own.ItemMpID = part.ItemMpID
          AND own.BodyQualColID = part.BodyQualColID AND own.CountryID = @CountryID))
  ),
  -- Visited lists the numbers passed, so that a circle of replacements ends.
  newer (PartID, MakeID, PartNr, Step, Visited) AS (
    SELECT PartID, MakeID, PartNr, 0, CAST('|' + PartNr + '|' AS varchar(max))
    FROM members
    UNION ALL
    SELECT newer.PartID, newer.MakeID, r.NewPartNr, newer.Step + 1,
      CAST(newer.Visited + r.NewPartNr + '|' AS varchar(max))
    FROM newer
      INNER JOIN TB_Part_Replacement AS r ON r.PartNr = newer.PartNr AND r.MakeID = newer.MakeID
    WHERE CHARINDEX('|' + r.NewPartNr + '|', newer.Visited) = 0
  ),
  prices AS (
    SELECT newer.PartID, price.PartNr, price.PartPrice, price.SupplierName, price.PriceDate,
      ROW_NUMBER() OVER (PARTITION BY newer.PartID
                         ORDER BY newer.Step DESC, price.PriceDate DESC, price.PartPrice) AS Choice
    FROM newer
      INNER JOIN TB_Part_Price AS price ON price.PartNr = newer.PartNr
        AND price.MakeID = newer.MakeID AND price.CountryID = @CountryID
  )
  SELECT members.SetPartID, members.SetItemMpID, members.SetQualColID, members.BodyQualColID,
    members.IsSet, members.Quantity, members.PartID, members.ItemMpID, members.QualColID,
    members.PartNr, members.NotToOrder, ISNULL(prices.PartNr, members.PartNr) AS PricePartNr,
    prices.PartPrice, prices.SupplierName, prices.PriceDate
  FROM members
    LEFT OUTER JOIN prices ON prices.PartID = members.PartID AND prices.Choice = 1
);
GO
