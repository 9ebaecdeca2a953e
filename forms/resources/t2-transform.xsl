<?xml version="1.0" encoding="UTF-8"?>
<!-- Turns the agency's notice of assessment into a web page: one row per item
     of the notice, its name and its text; every text is written escaped. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/">
    <html>
      <head>
        <title>Notice of assessment / Avis de cotisation</title>
        <xsl:comment>Created by version 1.02 </xsl:comment>
      </head>
      <body>
        <main class="notice">
          <table class="notice-items">
            <xsl:apply-templates select="//*[not(*)][normalize-space(.) != '']"/>
          </table>
        </main>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="*">
    <tr>
      <th scope="row"><xsl:value-of select="local-name()"/></th>
      <td><xsl:value-of select="normalize-space(.)"/></td>
    </tr>
  </xsl:template>
</xsl:stylesheet>
