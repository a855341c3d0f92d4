-- Images of the vehicle data.

-- Images: the data refers to them by id, hosts fetch them by name. ImageData may lie elsewhere.
CREATE TABLE TB_Image (
  ImageID   int NULL,
  ImageName varchar(450) NOT NULL PRIMARY KEY, -- enciphered
  ImageData varbinary(max) NULL
);
CREATE INDEX IX_Image_Id ON TB_Image (ImageID);
