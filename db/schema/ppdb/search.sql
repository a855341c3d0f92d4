-- The search by part number. It also finds a part under the numbers that it had or will have.

-- The part numbers of a make, or of all makes for 0. A number may come several times.
CREATE FUNCTION dbo.funPartNumbers (@MakeID int) RETURNS TABLE AS RETURN (
  SELECT MakeID, PartNr FROM TB_Part_Part WHERE @MakeID IN (0, MakeID)
  UNION ALL
  SELECT MakeID, PartNr FROM TB_Part_Replacement WHERE @MakeID IN (0, MakeID)
  UNION ALL
  SELECT MakeID, NewPartNr FROM TB_Part_Replacement WHERE @MakeID IN (0, MakeID)
);
GO

-- The chains of one number, or of the numbers that match a pattern; the other argument is null.
-- ChainContentPartNr is a searched number, an older or a newer one. SearchedPartNr is the newest
-- number from there on that has a price in the country, else the same number.
CREATE FUNCTION dbo.funPartNumberChains (
  @CountryID int,
  @MakeID    int,
  @PartNr    varchar(100),
  @Pattern   varchar(200)
) RETURNS TABLE AS RETURN (
  WITH searched (MakeID, PartNr) AS (
    SELECT @MakeID, @PartNr WHERE @MakeID <> 0 AND @PartNr IS NOT NULL
    UNION
    SELECT MakeID, PartNr FROM dbo.funPartNumbers(0) AS n WHERE @MakeID = 0 AND PartNr = @PartNr
    UNION
    SELECT MakeID, PartNr FROM dbo.funPartNumbers(@MakeID) AS n
    WHERE @Pattern IS NOT NULL AND PartNr LIKE @Pattern
  ),
  -- A number has one replacement, so backwards a circle can only lead to where the walk began.
  older (MakeID, PartNr, Origin) AS (
    SELECT MakeID, PartNr, PartNr FROM searched
    UNION ALL
    SELECT older.MakeID, r.PartNr, older.Origin
    FROM older
      INNER JOIN TB_Part_Replacement AS r ON r.NewPartNr = older.PartNr AND r.MakeID = older.MakeID
    WHERE r.PartNr <> older.Origin
  ),
  -- Forwards it can lead to any number passed, and Visited lists them.
  newer (MakeID, Origin, PartNr, Step, Visited) AS (
    SELECT MakeID, PartNr, PartNr, 0, CAST('|' + PartNr + '|' AS varchar(max))
    FROM (SELECT DISTINCT MakeID, PartNr FROM older) AS origins
    UNION ALL
    SELECT newer.MakeID, newer.Origin, r.NewPartNr, newer.Step + 1,
      CAST(newer.Visited + r.NewPartNr + '|' AS varchar(max))
    FROM newer
      INNER JOIN TB_Part_Replacement AS r ON r.PartNr = newer.PartNr AND r.MakeID = newer.MakeID
    WHERE CHARINDEX('|' + r.NewPartNr + '|', newer.Visited) = 0
  ),
  priced AS (
    SELECT newer.MakeID, newer.Origin, newer.Step, price.PartNr
    FROM newer
      INNER JOIN TB_Part_Price AS price ON price.PartNr = newer.PartNr
        AND price.MakeID = newer.MakeID AND price.CountryID = @CountryID
  )
  SELECT DISTINCT ChainContentPartNr, SearchedPartNr
  FROM (
    SELECT newer.PartNr AS ChainContentPartNr, ISNULL(priced.PartNr, newer.PartNr) AS SearchedPartNr,
      ROW_NUMBER() OVER (PARTITION BY newer.MakeID, newer.PartNr
                         ORDER BY priced.Step - newer.Step DESC) AS Choice
    FROM newer
      LEFT OUTER JOIN priced ON priced.MakeID = newer.MakeID AND priced.Origin = newer.Origin
        AND priced.Step >= newer.Step
  ) AS candidates
  WHERE Choice = 1
);
GO

CREATE FUNCTION dbo.funGetChainContentPartNr (@CountryID int, @MakeID int, @PartNr varchar(100))
RETURNS TABLE AS RETURN (
  SELECT ChainContentPartNr, SearchedPartNr
  FROM dbo.funPartNumberChains(@CountryID, @MakeID, @PartNr, NULL) AS chains
);
GO

CREATE FUNCTION dbo.funGetPartialChainContentPartNr (
  @CountryID int,
  @MakeID    int,
  @Pattern   varchar(200) -- for LIKE
) RETURNS TABLE AS RETURN (
  SELECT ChainContentPartNr, SearchedPartNr
  FROM dbo.funPartNumberChains(@CountryID, @MakeID, NULL, @Pattern) AS chains
);
GO
